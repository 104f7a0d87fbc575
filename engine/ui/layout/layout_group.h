#pragma once
// Layout groups place their active children in a row, a column or a grid; inactive children and
// those whose LayoutElement ignores layout are skipped. They redo their work whenever a child,
// a size or a setting changed, and not otherwise. FitContent sizes the group's own rectangle to
// its children along the layout's axis (a scroll view's content). Children are anchored at the
// group's top left. Any group can be disabled, which leaves the children where they are.

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/text/text.h"

namespace engine {

class RectTransform;

/// Sizes a child asks of a layout group; below 0 means "its own rectangle's size".
class LayoutElement final : public Component {
public:
    float PreferredWidth = -1;
    float PreferredHeight = -1;
    float FlexibleWidth = 0;   ///< Share of the row's spare width.
    float FlexibleHeight = 0;  ///< Share of the column's spare height.
    bool IgnoreLayout = false;
};

class LayoutGroup : public Component, public LayoutController {
public:
    /// Left, right, top, bottom, in canvas units.
    Vec4 Padding() const { return padding; }
    void SetPadding(Vec4 value);
    float Spacing() const { return spacing; }
    void SetSpacing(float value);
    TextAlign ChildAlignment() const { return alignment; }
    void SetChildAlignment(TextAlign value);
    /// Whether the group sets its children's size across the axis (stretching them).
    bool ControlChildSize() const { return controlChildSize; }
    void SetControlChildSize(bool value);
    bool FitContent() const { return fitContent; }
    void SetFitContent(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Active children that take part, in order.
    std::vector<RectTransform*> Items() const;
    /// What a child asks for along each axis.
    static Vec2 Preferred(RectTransform& child);
    /// Puts a child's top-left corner at `topLeft` (group units from the group's top-left) with `size`.
    void PlaceChild(RectTransform& child, Vec2 topLeft, Vec2 size) const;

    Vec4 padding{0};
    float spacing = 0;
    TextAlign alignment = TextAlign::UpperLeft;
    bool controlChildSize = false;
    bool fitContent = false;
};

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    void FitSize() override;
    void Arrange() override;
};

class VerticalLayoutGroup final : public LayoutGroup {
public:
    void FitSize() override;
    void Arrange() override;
};

class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value);
    Vec2 GridSpacing() const { return gridSpacing; }
    void SetGridSpacing(Vec2 value);
    /// Columns; 0 fits as many as the width allows.
    int Columns() const { return columns; }
    void SetColumns(int value);

    void FitSize() override;
    void Arrange() override;

private:
    int ColumnsFor(float width) const;
    Vec2 cellSize{100, 100};
    Vec2 gridSpacing{0};
    int columns = 0;
};

/// Keeps a rectangle at a width-to-height ratio; the ratio is writable and the fitter can be disabled.
enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

class AspectRatioFitter final : public Component, public LayoutController {
public:
    AspectMode Mode() const { return mode; }
    void SetMode(AspectMode value);
    float AspectRatio() const { return ratio; }
    void SetAspectRatio(float value);
    void Arrange() override;

private:
    void OnEnable() override;
    AspectMode mode = AspectMode::None;
    float ratio = 1;
};

}  // namespace engine
