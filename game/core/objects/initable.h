#pragma once
// IInitable: components of pooled objects that want to know when their object is lent (Init) and
// when it comes back (DeInit). On a loan OnEnable comes first, then Init; on return OnDisable, then
// DeInit.

namespace game::core {

class IInitable {
public:
    virtual ~IInitable() = default;
    virtual void Init() = 0;
    virtual void DeInit() = 0;
};

}  // namespace game::core
