#pragma once
// NestingFlag: a flag that several features switch at once. Setting it true takes one count,
// false gives one back (never below 0); it holds while any count is out, so one source switching
// off leaves the flag set for the others.

namespace game::character::body {

class NestingFlag {
public:
    bool Value() const { return count > 0; }
    int Count() const { return count; }
    void Set(bool on) {
        if (on)
            ++count;
        else if (count > 0)
            --count;
    }

private:
    int count = 0;
};

}  // namespace game::character::body
