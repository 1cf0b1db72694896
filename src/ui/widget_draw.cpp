// Widget drawing by type, the bevelled box and the hit test.
#include "ui/widget_draw.h"

#include <algorithm>
#include <array>

#include "draw/draw_line.h"
#include "draw/draw_rect.h"
#include "draw/glyph_font.h"
#include "draw/text_draw.h"
#include "draw/text_draw_colours.h"
#include "draw/text_draw_format.h"
#include "draw/text_measure.h"
#include "ui/assets.h"
#include "ui/scroll_view.h"
#include "ui/tool.h"
#include "ui/window_redraw.h"

// Paints a window's widgets and finds which of them lies under a screen point. DrawWindowWidgets
// walks the widget list to its end marker, turns each rectangle into screen coordinates in a
// WidgetPlace and passes it to the drawer that WidgetDrawers holds for its type. The drawers share
// DrawBevelledBox for boxes and take their shades from this table, which ResetWindowColourShades
// must fill before anything is drawn. Texts are formatted from the shared TextFormatArgs, so those
// must be set before the widgets are drawn. GetWidgetAtPoint walks the same list, after letting
// the window prepare it.
std::uint8_t WindowColourShades[30][WindowShadeCount];
// Starts with widget index -1, which equals no real widget, so nothing looks held until input
// fills it in.
HeldWidget WidgetHeldDown;

// The table has 30 rows, so WindowColourCount must not grow past 30 without enlarging it. Until
// this has run every shade reads as palette index 0.
void ResetWindowColourShades() {
    for (int colour = 0; colour < WindowColourCount; ++colour) {
        for (int shade = 0; shade < WindowShadeCount; ++shade) {
            WindowColourShades[colour][shade] = ColourMapWindowShade(colour, shade);
        }
    }
}

// Clamping matters because WidgetColourMask lets colours up to 127 through, far past the table's
// rows. A shade of 9 reads shade 7, and a negative one reads shade 0.
std::uint8_t WindowColourShadeOf(int colour, int shade) {
    return WindowColourShades[std::clamp(colour, 0, WindowColourCount - 1)][std::clamp(shade, 0, WindowShadeCount - 1)];
}

namespace {

constexpr std::uint8_t SizeGripImageOffset = 18;
constexpr ImageId SizeGripImageId = SizeGripImage;
constexpr std::uint8_t FillWidgetColour = 10;
constexpr std::uint8_t FlashOutlineColour = 2;
constexpr std::uint8_t LabelledFrameTextColour = 0x20;
constexpr std::uint8_t TickGlyph = 172;

// Keeps the low five bits of the widget's colour, which also drops the translucent bit: 0x83
// becomes colour 3 with the window bit set.
std::uint8_t DisabledTextColour(std::uint8_t widgetColour) {
    return static_cast<std::uint8_t>(TextColourWindowBit | (widgetColour & 0x1F));
}

// What a drawer gets for one widget. It holds references into the window and its list, so it must
// not outlive the draw call. All four edges are inclusive.
struct WidgetPlace {
    WindowRecord& window;
    const Widget& widget;
    int index;
    const DrawingArea* area;
    int left, top, right, bottom;   // screen coordinates
    bool disabled;
    bool pressed;
};

std::uint8_t TextColourOf(const WidgetPlace& place) {
    return place.disabled ? DisabledTextColour(place.widget.colour) : WindowTextColour;
}

// Draws the image as a one-shade silhouette.
void DrawSilhouette(ImageId image, int x, int y, std::uint8_t shade, const DrawingArea* area) {
    // Static because CurrentRemapTable still points at it after the return; a local array would
    // leave that pointer dangling. Each call overwrites the last shade.
    static std::array<std::uint8_t, ColourMapBytes> map;
    map.fill(shade);
    // Entry 0 keeps mapping to 0, so pixels of index 0 do not take the shade and the image's
    // outline survives.
    map[0] = 0;
    SpriteDrawMode = ImageIdRemap;
    CurrentRemapTable = map.data();
    CurrentRemapBytes = ColourMapBytes;
    // The remap was chosen through the globals above, so only the image number is passed on and
    // the id's other bits are masked off.
    DrawSpriteImage(image & ImageIdNumberMask, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), area);
}

void DrawWidgetImage(const WidgetPlace& place, ImageId image, bool embossed) {
    const int colour = place.widget.colour & WidgetColourMask;
    // The lighter copy goes down first, one pixel right and down, and the darker one covers it
    // except along that edge. For a widget at (10, 20) the copies land at (11, 21) and then (10,
    // 20).
    if (embossed) {
        DrawSilhouette(image, place.left + 1, place.top + 1, WindowColourShadeOf(colour, 6), place.area);
        DrawSilhouette(image, place.left, place.top, WindowColourShadeOf(colour, 4), place.area);
        return;
    }
    DrawImage(image, static_cast<std::int16_t>(place.left), static_cast<std::int16_t>(place.top), place.area);
}

void DrawNothing(const WidgetPlace&) {}

void DrawFrame(const WidgetPlace& place) {
    DrawBevelledBox(place.area, place.left, place.top, place.right, place.bottom, place.widget.colour, BevelRaised);
    // Only resizable windows get the grip, recoloured to the widget's colour. Its top-left lies 18
    // pixels in from the bottom-right corner, so a right edge of 199 puts it at x = 181.
    if (!(place.window.flags & WindowFlagResizable)) return;
    const ImageId grip = MakeImageId(SizeGripImageId, place.widget.colour & WidgetColourMask, 0, ImageIdRemap);
    DrawImage(grip, static_cast<std::int16_t>(place.right - SizeGripImageOffset),
              static_cast<std::int16_t>(place.bottom - SizeGripImageOffset), place.area);
}

void DrawImageButtonAs(const WidgetPlace& place, bool toggle) {
    const std::uint8_t sunken = place.pressed ? BevelSunken : BevelRaised;
    // WidgetContentBoxOnly is a marker and not an image id, so it must be caught before the
    // content is used as one. It draws the edges alone, while WidgetContentNone below still fills
    // the interior.
    if (place.widget.content == WidgetContentBoxOnly) {
        DrawBevelledBox(place.area, place.left, place.top, place.right, place.bottom, place.widget.colour,
                        static_cast<std::uint8_t>(sunken | BevelNoInterior));
        return;
    }
    DrawBevelledBox(place.area, place.left, place.top, place.right, place.bottom, place.widget.colour, sunken);
    if (place.widget.content == WidgetContentNone) return;
    // A toggle button keeps its pressed image right after the normal one: content 500 shows 501
    // while pressed. A plain button shows its pressed state by the sunken box alone.
    const ImageId image = place.widget.content + (toggle && place.pressed ? 1 : 0);
    DrawWidgetImage(place, image, place.disabled);
}
void DrawImageButton(const WidgetPlace& place) { DrawImageButtonAs(place, false); }
void DrawImageToggleButton(const WidgetPlace& place) { DrawImageButtonAs(place, true); }

void DrawImageWidget(const WidgetPlace& place) {
    // A disabled image is left out altogether, not embossed as on a button; tabs do the same.
    if (place.disabled || place.widget.content == WidgetContentNone) return;
    DrawWidgetImage(place, place.widget.content, false);
}
void DrawTab(const WidgetPlace& place) {
    if (place.disabled || place.widget.content == WidgetContentNone) return;
    DrawWidgetImage(place, place.widget.content + (place.pressed ? 1 : 0), false);
}
void DrawImageToggle(const WidgetPlace& place) {
    if (place.widget.content == WidgetContentNone) return;
    // Three images in a row: normal, pressed, disabled. Disabled wins over pressed, so content 200
    // gives 202 even when the pressed bit is set.
    const ImageId image = place.widget.content + (place.disabled ? 2 : place.pressed ? 1 : 0);
    DrawWidgetImage(place, image, false);
}

void DrawCentredText(const WidgetPlace& place, TextId text) {
    // Tests the widget's content and not the text passed in, because a pressed toggle has already
    // added 1, and WidgetContentNone plus 1 wraps to 0, which would pass for a real text.
    if (place.widget.content == WidgetContentNone) return;
    // The width leaves one pixel free for each side's edge. A widget from 10 to 109 centres its
    // text at x = 60 and clips it to 98 pixels.
    DrawTextCentredClipped(text, TextFormatArgs, TextColourOf(place), (place.left + place.right + 1) / 2,
                           (place.top + place.bottom) / 2 - 4, place.area, place.right - place.left + 1 - 2);
}

void DrawTextButtonAs(const WidgetPlace& place, bool toggle) {
    DrawBevelledBox(place.area, place.left, place.top, place.right, place.bottom, place.widget.colour,
                    place.pressed ? BevelSunken : BevelRaised);
    DrawCentredText(place, static_cast<TextId>(place.widget.content + (toggle && place.pressed ? 1 : 0)));
}
void DrawTextButton(const WidgetPlace& place) { DrawTextButtonAs(place, false); }
void DrawTextToggleButton(const WidgetPlace& place) { DrawTextButtonAs(place, true); }
void DrawLabelCentred(const WidgetPlace& place) { DrawCentredText(place, static_cast<TextId>(place.widget.content)); }

// Serves dropdown fields as well. The arrow is a widget of its own later in the list, so nothing
// is drawn for it here.
void DrawSpinner(const WidgetPlace& place) {
    DrawBevelledBox(place.area, place.left, place.top, place.right, place.bottom, place.widget.colour, BevelSunken);
    if (place.widget.content == WidgetContentNone) return;
    DrawTextLeft(static_cast<TextId>(place.widget.content), TextFormatArgs, TextColourOf(place), place.left + 2,
                 place.top + 1, place.area);
}

// The box fills its interior too, so whatever is to show inside must be drawn after the widgets.
void DrawViewportBox(const WidgetPlace& place) {
    DrawBevelledBox(place.area, place.left, place.top, place.right, place.bottom, place.widget.colour, BevelSunken);
}

void DrawGrid(const WidgetPlace& place) {
    DrawBevelledBox(place.area, place.left, place.top, place.right, place.bottom, place.widget.colour, BevelSunken);
    // The content packs the column count in its low byte and the row count in the next: 0x0504
    // means 4 columns and 5 rows.
    const int columns = static_cast<int>(place.widget.content & 0xFF);
    const int rows = static_cast<int>(place.widget.content >> 8 & 0xFF);
    const std::uint8_t line = WindowColourShadeOf(place.widget.colour & WidgetColourMask, 3);
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    for (int column = 1; column < columns; ++column) {
        // Multiplying before dividing spreads the rounding over the grid. With left 10, width 100
        // and 4 columns the lines fall at 35, 60 and 85. A count of 0 or 1 never enters the loop,
        // so there is no division by zero.
        const int x = place.left + width * column / columns;
        FillInclusive(place.area, x, place.top + 1, x, place.bottom - 1, line);
    }
    for (int row = 1; row < rows; ++row) {
        const int y = place.top + height * row / rows;
        FillInclusive(place.area, place.left + 1, y, place.right - 1, y, line);
    }
}

void DrawLabelledFrame(const WidgetPlace& place) {
    // Without a label this is where the left piece of the top edge stops, so the two pieces meet
    // and the edge has no gap.
    int labelEnd = place.left + 4;
    if (place.widget.content != WidgetContentNone) {
        const std::uint8_t colour = place.disabled ? DisabledTextColour(place.widget.colour) : LabelledFrameTextColour;
        DrawTextLeft(static_cast<TextId>(place.widget.content), TextFormatArgs, colour, place.left + 6, place.top,
                     place.area);
        // The width is measured from FormatBuffer, which holds the label's formatted text once it
        // has been drawn, so the drawing must come first. With left 10 and a text 40 pixels wide,
        // the top edge resumes at 57.
        CurrentFont = TextFontMedium;
        labelEnd = place.left + 6 + GetTextWidth(std::span<const std::uint8_t>(FormatBuffer)) + 1;
    }
    const int colour = place.widget.colour & WidgetColourMask;
    const std::uint8_t dark = WindowColourShadeOf(colour, 3);
    const std::uint8_t light = WindowColourShadeOf(colour, 7);
    const int top = place.top + 4;
    // The dark line, then the light one inside it; the top edges leave room for the label.
    for (int inset = 0; inset < 2; ++inset) {
        // The second pass is the same rectangle moved one pixel right and down, which gives an
        // etched look: for a frame from 10 to 109 the dark line spans 10 to 108 and the light one
        // 11 to 109.
        const std::uint8_t shade = inset == 0 ? dark : light;
        const int left = place.left + inset;
        const int right = place.right - 1 + inset;
        const int y0 = top + inset;
        const int y1 = place.bottom - 1 + inset;
        // The minimum keeps this stub inside a very narrow frame, and the next line draws nothing
        // when the label reaches past the right edge.
        FillInclusive(place.area, left, y0, std::min(place.left + 4, right), y0, shade);
        if (labelEnd <= right) FillInclusive(place.area, labelEnd, y0, right, y0, shade);
        FillInclusive(place.area, left, y0, left, y1, shade);
        FillInclusive(place.area, right, y0, right, y1, shade);
        FillInclusive(place.area, left, y1, right, y1, shade);
    }
}

void DrawCaption(const WidgetPlace& place) {
    DrawBevelledBox(place.area, place.left, place.top, place.right, place.bottom, place.widget.colour,
                    BevelSunken | BevelSunkenLighter);
    // The highlight recolours the pixels already there, so it must follow the box, whose interior
    // is the base it works on.
    FillInclusive(place.area, place.left + 1, place.top + 1, place.right - 1, place.bottom - 1, FillRecolour | RemapHighlight);
    if (place.widget.content == WidgetContentNone) return;
    int width = place.right - place.left - 4;
    // Takes 10 pixels off the text width for each close box directly after the caption, at most
    // two. A caption from 1 to 198 allows 193 pixels, or 183 with one box. The end marker stops
    // the loop, so it cannot run off the list.
    for (int next = place.index + 1, boxes = 0; boxes < 2; ++next, ++boxes) {
        if (place.window.widgets[next].type != WidgetTypeCloseBox) break;
        width -= 10;
    }
    const int left = place.left + 2;
    const int right = place.right - 2;
    DrawTextCentredClipped(static_cast<TextId>(place.widget.content), TextFormatArgs, WindowTextColour,
                           (left + right + 1) / 2, (place.top + place.bottom) / 2 - 4, place.area, width);
}

void DrawScrollViewWidget(const WidgetPlace& place) { DrawScrollView(place.window, place.index, place.area); }

void DrawCheckbox(const WidgetPlace& place) {
    // The box is always 10 pixels wide whatever the widget's width; the rest of the widget is room
    // for the label.
    DrawBevelledBox(place.area, place.left, place.top, place.left + 9, place.bottom - 1, place.widget.colour, BevelSunken);
    // Pressed means ticked here. Since the held widget counts as pressed too, the tick also shows
    // while the mouse holds the box down.
    if (place.pressed) {
        const std::uint8_t tick[] = {TickGlyph, 0};
        CurrentFont = TextFontMedium;
        DrawTextString(tick, place.left + 1, place.top + 1, TextColourOf(place), place.area);
    }
    if (place.widget.content == WidgetContentNone) return;
    DrawTextLeft(static_cast<TextId>(place.widget.content), TextFormatArgs, TextColourOf(place), place.left + 14,
                 place.top + 1, place.area);
}

// Uses the checkbox's indent of 14, so plain labels line up with checkbox texts in the same
// column.
void DrawLabel(const WidgetPlace& place) {
    if (place.widget.content == WidgetContentNone) return;
    DrawTextLeft(static_cast<TextId>(place.widget.content), TextFormatArgs, TextColourOf(place), place.left + 14,
                 place.top + 1, place.area);
}

void DrawFill(const WidgetPlace& place) { FillInclusive(place.area, place.left, place.top, place.right, place.bottom, FillWidgetColour); }

using WidgetDrawer = void (*)(const WidgetPlace&);
// Indexed by WidgetType, so the rows must keep the enum's order. A type added without a row would
// shift the later drawers or leave a null one at the end. A close box is just a text button whose
// text is the cross.
constexpr WidgetDrawer WidgetDrawers[WidgetTypeCount] = {
    DrawNothing,            // Empty
    DrawFrame,              // Frame
    DrawImageButton,        // ImageButton
    DrawImageToggleButton,  // ImageToggleButton
    DrawImageWidget,        // Image
    DrawTab,                // Tab
    DrawImageToggle,        // ImageToggle
    DrawTextButton,         // TextButton
    DrawTextToggleButton,   // TextToggleButton
    DrawLabelCentred,       // LabelCentred
    DrawSpinner,            // Spinner
    DrawSpinner,            // Dropdown
    DrawViewportBox,        // Viewport
    DrawGrid,               // Grid
    DrawLabelledFrame,      // LabelledFrame
    DrawCaption,            // Caption
    DrawTextButton,         // CloseBox
    DrawScrollViewWidget,   // ScrollView
    DrawCheckbox,           // Checkbox
    DrawLabel,              // Label
    DrawFill,               // Fill
    DrawNothing,            // End
};

}  // namespace

void DrawBevelledBox(const DrawingArea* area, int left, int top, int right, int bottom, std::uint8_t colour,
                     std::uint8_t style) {
    const bool translucent = colour & WidgetColourTranslucent;
    const int windowColour = colour & WidgetColourMask;
    // A translucent box uses recolouring fills in place of palette shades, so the background shows
    // through it.
    const std::uint32_t face = translucent ? (FillRecolour | RemapTranslucentInterior) : WindowColourShadeOf(windowColour, 5);
    const std::uint32_t light = translucent ? (FillRecolour | RemapTranslucentLight) : WindowColourShadeOf(windowColour, 7);
    const std::uint32_t dark = translucent ? (FillRecolour | RemapTranslucentDark) : WindowColourShadeOf(windowColour, 3);
    if (style & BevelFlat) {
        FillInclusive(area, left, top, right, bottom, face);
        return;
    }
    std::uint32_t interior = face;
    // The four edges share no pixel in either branch. Keep it so: a recolouring fill that covered
    // a corner twice would recolour it twice.
    if (style & (BevelSunken | BevelSunkenLighter)) {
        FillInclusive(area, left, top, left, bottom, dark);
        FillInclusive(area, left + 1, top, right, top, dark);
        FillInclusive(area, right, top + 1, right, bottom - 1, light);
        FillInclusive(area, left + 1, bottom, right, bottom, light);
        // An opaque sunken box gets shade 6 inside instead of the face's 5; BevelSunkenLighter
        // keeps the face, and so does a translucent box.
        if (!(style & BevelSunkenLighter)) {
            interior = translucent ? face : WindowColourShadeOf(windowColour, 6);
        }
    } else {
        FillInclusive(area, left, top, left, bottom - 1, light);
        FillInclusive(area, left + 1, top, right - 1, top, light);
        FillInclusive(area, right, top, right, bottom - 1, dark);
        FillInclusive(area, left, bottom, right, bottom, dark);
    }
    if (style & BevelNoInterior) return;
    // Comes after the choices above so that it overrides them, even for a translucent box.
    if (style & BevelInteriorColour0) interior = 0;
    FillInclusive(area, left + 1, top + 1, right - 1, bottom - 1, interior);
}

// FillRectangle takes both x values before both y values, unlike the callers here. Coordinates are
// narrowed to 16 bits, so they must fit that range.
void FillInclusive(const DrawingArea* area, int left, int top, int right, int bottom, std::uint32_t colourAndMode) {
    FillRectangle(static_cast<std::int16_t>(left), static_cast<std::int16_t>(right), static_cast<std::int16_t>(top),
                  static_cast<std::int16_t>(bottom), colourAndMode, area);
}

bool IsWidgetPressed(const WindowRecord& window, int index) {
    if (WidgetBit(window.pressedWidgets, index)) return true;
    // The held widget is matched by window class and number, not by pointer, because records move
    // in the window table. Moving the pointer off the widget ends the pressed look without ending
    // the hold.
    if (index < 32 && WidgetHeldDown.widgetIndex == index && WidgetHeldDown.pointerOver &&
        WidgetHeldDown.windowClass == window.windowClass && WidgetHeldDown.number == window.number) {
        return true;
    }
    return index < 32 && IsToolOf(window, index);
}

void DrawWindowWidgets(WindowRecord& window, const DrawingArea* area) {
    // The tint recolours what lies below the window, so it must go down before the widgets or it
    // would tint them as well.
    if (window.flags & WindowFlagTranslucent) {
        FillInclusive(area, window.x, window.y, window.x + window.width - 1, window.y + window.height - 1,
             FillRecolour | RemapWindowTint);
    }
    const int areaRight = area->x + area->width;
    const int areaBottom = area->y + area->height;
    for (int index = 0; window.widgets && window.widgets[index].type != WidgetTypeEnd; ++index) {
        const Widget& widget = window.widgets[index];
        // A type beyond the end marker would index past WidgetDrawers, so it is skipped.
        if (widget.type >= WidgetTypeEnd) continue;
        const WidgetPlace place{window, widget, index, area,
                                window.x + widget.left, window.y + widget.top,
                                window.x + widget.right, window.y + widget.bottom,
                                IsWidgetDisabled(window, index), IsWidgetPressed(window, index)};
        // Widget edges are inclusive but the area's right and bottom are one past the last pixel,
        // hence the mixed comparisons. For an area at x = 100 with width 50, a widget ending at
        // 100 is drawn and one starting at 150 is not.
        if (place.right < area->x || place.left >= areaRight || place.bottom < area->y || place.top >= areaBottom) continue;
        WidgetDrawers[widget.type](place);
    }
    // Drawn last so the widgets cannot cover it, and without an interior so it does not cover
    // them.
    if (WindowFlashCount(window) != 0) {
        DrawBevelledBox(area, window.x, window.y, window.x + window.width - 1, window.y + window.height - 1,
                        FlashOutlineColour, BevelNoInterior);
    }
}

int GetWidgetAtPoint(WindowRecord& window, int x, int y) {
    // The prepare step may change the widget list, the masks or the sizes, so it runs before any
    // of them is read. The hold asserts that the routine moved no record, since `window` would
    // then refer to another one.
    if (window.paintHandler) {
        WindowHold hold;
        window.paintHandler(window, WindowPaintPrepare, nullptr, 0);
        hold.Check();
    }
    const int localX = x - window.x;
    const int localY = y - window.y;
    int found = -1;
    for (int index = 0; window.widgets && window.widgets[index].type != WidgetTypeEnd; ++index) {
        const Widget& widget = window.widgets[index];
        if (widget.type == WidgetTypeEmpty || IsWidgetDisabled(window, index)) continue;
        // The search goes on after a hit because later widgets lie over earlier ones: a frame at
        // index 0 spans the window, yet the close box at index 2 must win.
        if (localX >= widget.left && localX <= widget.right && localY >= widget.top && localY <= widget.bottom) found = index;
    }
    // The end marker test keeps a dropdown field that is last in the list from returning the
    // marker's index.
    if (found >= 0 && window.widgets[found].type == WidgetTypeDropdown && window.widgets[found + 1].type != WidgetTypeEnd) {
        ++found;
    }
    return found;
}

void SetDisabledWidgets(WindowRecord& window, std::uint32_t mask) {
    // The exclusive or leaves just the bits that differ: going from binary 0110 to 0011 gives
    // 0101, so widgets 0 and 2 are redrawn. Passing the current mask again invalidates nothing.
    const std::uint32_t changed = window.disabledWidgets ^ mask;
    window.disabledWidgets = mask;
    for (int index = 0; index < 32; ++index) {
        if (changed >> index & 1u) InvalidateWindowWidget(window, index);
    }
}
