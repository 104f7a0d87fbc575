/*
 * Computes the rectangles of children in rows, columns and grids, and keeps a single rectangle at
 * an aspect ratio. In a group, FitSize first derives the group's own size from its items, then
 * Arrange reads that size and hands each child to PlaceChild. Setters and enabling only report a
 * layout change; rectangles move when FitSize and Arrange are called. Padding is read as x left, y
 * right, z top and w bottom.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_changes.h"

namespace engine {

void LayoutGroup::SetPadding(Vec4 value) { padding = value, ui_changes::LayoutChanged(); }
void LayoutGroup::SetSpacing(float value) { spacing = value, ui_changes::LayoutChanged(); }
void LayoutGroup::SetChildAlignment(TextAlign value) { alignment = value, ui_changes::LayoutChanged(); }
void LayoutGroup::SetControlChildSize(bool value) { controlChildSize = value, ui_changes::LayoutChanged(); }
void LayoutGroup::SetFitContent(bool value) { fitContent = value, ui_changes::LayoutChanged(); }
void LayoutGroup::OnEnable() { ui_changes::LayoutChanged(); }
void LayoutGroup::OnDisable() { ui_changes::LayoutChanged(); }

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (auto* child : Owner().Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        auto* rect = child->Get<RectTransform>();
        if (!rect) continue;
        if (auto* element = child->Get<LayoutElement>(); element && element->Enabled() && element->IgnoreLayout)
            continue;
        items.push_back(rect);
    }
    return items;
}

// The axes fall back separately: PreferredWidth 200 and PreferredHeight -1 on a 100x40 child ask
// for 200x40. Zero counts as a real request.
Vec2 LayoutGroup::Preferred(RectTransform& child) {
    Vec2 size = child.Size();
    if (auto* element = child.Owner().Get<LayoutElement>(); element && element->Enabled()) {
        if (element->PreferredWidth >= 0) size.x = element->PreferredWidth;
        if (element->PreferredHeight >= 0) size.y = element->PreferredHeight;
    }
    return size;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vec2 topLeft, Vec2 size) const {
    // Anchor at the group's top left; the anchored position is then the pivot's offset from it.
    Vec2 pivot = child.Pivot();
    // Layout y grows downwards while rectangle y grows upwards, hence the negations. A 100x40
    // child at (10, 20) with a centred pivot gets (10 + 50, -20 - 20) = (60, -40).
    Vec2 position{topLeft.x + size.x * pivot.x, -topLeft.y - size.y * (1 - pivot.y)};
    // The setters report a layout change, so writing only values that differ lets a settled layout
    // stop asking for another pass.
    if (child.AnchorMin() != Vec2(0, 1) || child.AnchorMax() != Vec2(0, 1)) child.SetAnchors({0, 1}, {0, 1});
    if (child.SizeDelta() != size) child.SetSizeDelta(size);
    if (child.AnchoredPosition() != position) child.SetAnchoredPosition(position);
}

namespace {

// Offset of a block of `used` inside `room` for an alignment column (0 left, 1 centre, 2 right).
float Align(int where, float room, float used) {
    // Content larger than the room gets no spare, so it starts at the leading edge and overflows
    // at the far end rather than taking a negative offset.
    float spare = std::max(0.0f, room - used);
    return where == 0 ? 0 : where == 1 ? spare * 0.5f : spare;
}

}  // namespace

void HorizontalLayoutGroup::FitSize() {
    if (!fitContent) return;
    float width = padding.x + padding.y;
    auto items = Items();
    for (auto* item : items) width += Preferred(*item).x;
    // Counts the gaps without wrapping the unsigned size below zero: three items have two gaps,
    // and an empty group has none.
    width += spacing * static_cast<float>(std::max<std::size_t>(1, items.size()) - 1);
    auto& rect = *Owner().Get<RectTransform>();
    rect.SetSize({width, rect.Size().y});
}

void HorizontalLayoutGroup::Arrange() {
    auto* rect = Owner().Get<RectTransform>();
    if (!rect) return;
    auto items = Items();
    Vec2 size = rect->Size();
    float inner = size.y - padding.z - padding.w;
    float used = 0, flexible = 0;
    for (auto* item : items) {
        used += Preferred(*item).x;
        if (auto* e = item->Owner().Get<LayoutElement>()) flexible += e->FlexibleWidth;
    }
    used += spacing * static_cast<float>(std::max<std::size_t>(1, items.size()) - 1);
    float room = size.x - padding.x - padding.y;
    float spare = std::max(0.0f, room - used);
    // The alignment value is read as a 3x3 grid, row by row: 5 gives column 2 (right) and row 1
    // (middle).
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    // Flexible children use up the spare width, so the alignment column matters only when no child
    // is flexible.
    float x = padding.x + (flexible > 0 ? 0 : Align(column, room, used));
    for (auto* item : items) {
        Vec2 want = Preferred(*item);
        // Spare width is shared by weight: with 90 units spare, weights 1 and 2 add 30 and 60.
        if (auto* e = item->Owner().Get<LayoutElement>(); e && flexible > 0)
            want.x += spare * e->FlexibleWidth / flexible;
        if (controlChildSize) want.y = inner;
        float y = padding.z + (row == 0 ? 0 : row == 1 ? (inner - want.y) * 0.5f : inner - want.y);
        PlaceChild(*item, {x, y}, want);
        x += want.x + spacing;
    }
}

void VerticalLayoutGroup::FitSize() {
    if (!fitContent) return;
    float height = padding.z + padding.w;
    auto items = Items();
    for (auto* item : items) {
        // When the group controls widths, a text's height comes from its own content, ahead of any
        // PreferredHeight on a LayoutElement. Arrange makes the same choice, so both count the
        // same kind of height.
        if (auto* text = item->Owner().Get<Text>(); text && controlChildSize) {
            height += text->PreferredHeight();
            continue;
        }
        height += Preferred(*item).y;
    }
    height += spacing * static_cast<float>(std::max<std::size_t>(1, items.size()) - 1);
    auto& rect = *Owner().Get<RectTransform>();
    rect.SetSize({rect.Size().x, height});
}

void VerticalLayoutGroup::Arrange() {
    auto* rect = Owner().Get<RectTransform>();
    if (!rect) return;
    auto items = Items();
    Vec2 size = rect->Size();
    float inner = size.x - padding.x - padding.y;
    // Sizes are measured in a first loop and kept for the second, because the spare height to
    // share out is known only once every item has been added up.
    std::vector<Vec2> wants;
    float used = 0, flexible = 0;
    for (auto* item : items) {
        Vec2 want = Preferred(*item);
        if (controlChildSize) {
            want.x = inner;
            if (auto* text = item->Owner().Get<Text>()) {
                item->SetSizeDelta({want.x, item->SizeDelta().y});  // wrap at the new width first
                want.y = text->PreferredHeight();
            }
        }
        if (auto* e = item->Owner().Get<LayoutElement>()) flexible += e->FlexibleHeight;
        wants.push_back(want);
        used += want.y;
    }
    used += spacing * static_cast<float>(std::max<std::size_t>(1, items.size()) - 1);
    float room = size.y - padding.z - padding.w;
    float spare = std::max(0.0f, room - used);
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float y = padding.z + (flexible > 0 ? 0 : Align(row, room, used));
    for (std::size_t i = 0; i < items.size(); ++i) {
        Vec2 want = wants[i];
        if (auto* e = items[i]->Owner().Get<LayoutElement>(); e && flexible > 0)
            want.y += spare * e->FlexibleHeight / flexible;
        // With controlChildSize the child is as wide as the inner width, so this offset is zero
        // and the alignment column has no effect.
        float x = padding.x + Align(column, inner, want.x);
        PlaceChild(*items[i], {x, y}, want);
        y += want.y + spacing;
    }
}

void GridLayoutGroup::SetCellSize(Vec2 value) { cellSize = value, ui_changes::LayoutChanged(); }
void GridLayoutGroup::SetGridSpacing(Vec2 value) { gridSpacing = value, ui_changes::LayoutChanged(); }
void GridLayoutGroup::SetColumns(int value) { columns = std::max(0, value), ui_changes::LayoutChanged(); }

int GridLayoutGroup::ColumnsFor(float width) const {
    if (columns > 0) return columns;
    // Columns need one gap fewer than their number, so one gap is added before dividing: without
    // padding, width 320 with cells of 100 and gaps of 10 gives floor(330 / 110) = 3. The result
    // is at least 1 because callers divide by it.
    float room = width - padding.x - padding.y + gridSpacing.x;
    return std::max(1, static_cast<int>(std::floor(room / std::max(1e-3f, cellSize.x + gridSpacing.x))));
}

void GridLayoutGroup::FitSize() {
    if (!fitContent) return;
    auto& rect = *Owner().Get<RectTransform>();
    int count = static_cast<int>(Items().size());
    // The width is an input here: it sets the column count, which sets the rows and so the height.
    // Only the height is changed.
    int cols = ColumnsFor(rect.Size().x);
    // Rounds up so that a part-filled last row counts: 7 items in 3 columns give (7 + 2) / 3 = 3
    // rows, and no items give 0.
    int rows = (count + cols - 1) / cols;
    float height = padding.z + padding.w + rows * cellSize.y + std::max(0, rows - 1) * gridSpacing.y;
    rect.SetSize({rect.Size().x, height});
}

void GridLayoutGroup::Arrange() {
    auto* rect = Owner().Get<RectTransform>();
    if (!rect) return;
    auto items = Items();
    int cols = ColumnsFor(rect->Size().x);
    for (std::size_t i = 0; i < items.size(); ++i) {
        int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
        PlaceChild(*items[i],
                   {padding.x + c * (cellSize.x + gridSpacing.x), padding.z + r * (cellSize.y + gridSpacing.y)},
                   cellSize);
    }
}

void AspectRatioFitter::SetMode(AspectMode value) { mode = value, ui_changes::LayoutChanged(); }
void AspectRatioFitter::SetAspectRatio(float value) {
    // The positive floor keeps the divisions by ratio in Arrange finite.
    ratio = std::max(1e-4f, value);
    ui_changes::LayoutChanged();
}
void AspectRatioFitter::OnEnable() { ui_changes::LayoutChanged(); }

void AspectRatioFitter::Arrange() {
    auto* rect = Owner().Get<RectTransform>();
    if (!rect || mode == AspectMode::None) return;
    Vec2 size = rect->Size();
    UiRect parent = rect->ParentRect();
    switch (mode) {
        case AspectMode::WidthControlsHeight:
            rect->SetSize({size.x, size.x / ratio});
            break;
        case AspectMode::HeightControlsWidth:
            rect->SetSize({size.y * ratio, size.y});
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            bool wide = parent.Width / std::max(1e-4f, parent.Height) > ratio;
            // Fitting follows the parent's tighter side and enveloping the other one. For a
            // 400x200 parent and ratio 1, fitting gives 200x200 and enveloping 400x400.
            bool byHeight = mode == AspectMode::FitInParent ? wide : !wide;
            Vec2 want =
                byHeight ? Vec2(parent.Height * ratio, parent.Height) : Vec2(parent.Width, parent.Width / ratio);
            // With both anchors on one point the parent adds nothing to the size, so the size
            // delta below is the full size.
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetSizeDelta(want);
            rect->SetAnchoredPosition({0, 0});
            break;
        }
        case AspectMode::None:
            break;
    }
}

}  // namespace engine
