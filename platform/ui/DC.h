// DC.h: drawing on a window as the system's device contexts do: pens, brushes, lines, polylines,
// rectangles and ellipses with the system's extent rules (the right and bottom edges are not
// drawn), filled rectangles, text in a font, and bitmaps. A window draws in OnPaint through a
// PaintDC and at any other time through a ClientDC; both draw over the window's controls, in
// client coordinates (for a form view the visible part of the form). Every call is also
// recorded, so tests read what a window drew.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"

namespace ui {

class Bitmap;
class Window;
namespace detail {
struct PaintList;
}

enum class PenStyle { Solid, Dash, Dot, Null };

// As on the system, a dashed or dotted pen wider than 1 pixel draws solid.
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    Color color;
    friend bool operator==(const Pen&, const Pen&) = default;
};

// A solid brush, or the hollow brush that fills nothing.
struct Brush {
    Color color{255, 255, 255};
    bool hollow = false;
    friend bool operator==(const Brush&, const Brush&) = default;
};

inline constexpr Brush kHollowBrush{{}, true};

// Text format bits of DrawText.
namespace dt {
inline constexpr unsigned kLeft = 0x0;
inline constexpr unsigned kCenter = 0x1;
inline constexpr unsigned kRight = 0x2;
inline constexpr unsigned kVCenter = 0x4;
inline constexpr unsigned kBottom = 0x8;
inline constexpr unsigned kSingleLine = 0x20;
inline constexpr unsigned kNoPrefix = 0x800;  // "&" is shown as it is
}  // namespace dt

enum class BkMode { Opaque, Transparent };

class DC {
  public:
    virtual ~DC();
    DC(const DC&) = delete;
    DC& operator=(const DC&) = delete;

    // Each returns what was selected before, so it can be selected again.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    Font SelectFont(const Font& font);
    Color SetTextColor(Color color);
    Color SetBkColor(Color color);
    BkMode SetBkMode(BkMode mode);

    // A line from the current position up to, not including, point; point becomes the position.
    void MoveTo(Point point);
    void LineTo(Point point);
    void Polyline(std::span<const Point> points);
    // The outline in the pen and the inside in the brush, within rect without its right and
    // bottom edges.
    void Rectangle(Rect rect);
    void Ellipse(Rect rect);
    // Fills rect (right and bottom edges excluded) without an outline.
    void FillRect(Rect rect, const Brush& brush);
    void FillSolidRect(Rect rect, Color color);
    // Text within rect by the dt:: bits; unless kNoPrefix, a single "&" is not shown and "&&"
    // shows one "&". The background behind the text is filled in the opaque mode.
    void DrawText(std::string_view text, Rect rect, unsigned format);
    void TextOut(Point point, std::string_view text);
    void DrawBitmap(Point point, const Bitmap& bitmap);

    // The part of the client area the drawing can reach.
    Rect GetClipBox() const { return m_Clip; }

  protected:
    DC(std::shared_ptr<detail::PaintList> list, Rect clip);
    const detail::PaintList& List() const { return *m_List; }

  private:
    std::shared_ptr<detail::PaintList> m_List;
    Rect m_Clip;
    Pen m_Pen;
    Brush m_Brush;
    Font m_Font;
    Color m_TextColor;
    Color m_BkColor{255, 255, 255};
    BkMode m_BkMode = BkMode::Opaque;
    Point m_Pos;
};

// Draws in OnPaint; what it draws lasts until the next paint of the window.
class PaintDC : public DC {
  public:
    explicit PaintDC(Window& window);
    ~PaintDC() override;
};

// Draws at any time; what it draws shows at once and lasts until the next paint of the window.
class ClientDC : public DC {
  public:
    explicit ClientDC(Window& window);
    ~ClientDC() override;

  private:
    Window& m_Window;
};

// Draws into a bitmap, which then holds the picture.
class BitmapDC : public DC {
  public:
    explicit BitmapDC(Bitmap& bitmap);
    ~BitmapDC() override;

  private:
    Bitmap& m_Bitmap;
};

}  // namespace ui
