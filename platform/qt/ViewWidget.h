#pragma once

// Qt
#include <QElapsedTimer>
#include <QRegion>
#include <QSize>
#include <QTimer>
#include <QWidget>
// Std
#include <functional>

#include "platform/TableScale.h"
#include "platform/ViewHost.h"

class CImageTable;
class CView;

// The window a game view paints into. Forwards paint, mouse and key events
// to the view and gives it invalidation, immediate repaint and mouse
// capture. When the window is larger than the table's normal size, the
// table is shown scaled up and centred: the view keeps working in its own
// pixels, and the images are drawn at the scale's pixel ratio.
class CViewWidget : public QWidget, public CViewHost {
    Q_OBJECT
public:
    // The card images for a pixel ratio (scale times the screen's ratio).
    using CImageSource = std::function<const CImageTable&(qreal pixelRatio)>;

    CViewWidget(const CImageTable& images, QWidget* parent = nullptr);

    void SetView(CView* view) { m_view = view; }
    // The table's size at the window's normal size: the size scaled from.
    void SetNormalSize(QSize size);
    // Scaling with the window on or off.
    void SetScaling(bool enabled);
    void SetImageSource(CImageSource source) { m_imageSource = std::move(source); }
    // Draws with images made for the current scale now, instead of after
    // the window has settled.
    void RenderImagesNow();
    const CTableScale& Scale() const { return m_scale; }
    // The images the table is drawn with now.
    const CImageTable& Images() const { return *m_images; }

    void Invalidate(const CRect& rect, bool erase) override;
    void InvalidateAll(bool erase) override;
    void UpdateNow() override;
    void PaceGlideFrame() override;
    long GlideClockMs() const override;
    int GlideFrameMs() const override { return FrameMs(); }
    void SetCapture() override;
    void ReleaseCapture() override;
    CRect ClientRect() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Tab and Shift+Tab walk the hand on the table, not the window's widgets.
    bool focusNextPrevChild(bool next) override;

private:
    static int Flags(const QMouseEvent* event);
    // The table's key code for a Qt key, or 0 for a key the table ignores.
    static int KeyCode(const QKeyEvent* event);
    void UpdateScale();
    qreal NeededPixelRatio() const;
    // Fills what lies around the scaled table in the table's colour.
    void PaintMargins(QPainter& painter);
    // A window position in the table's pixels.
    QPoint ToTable(const QMouseEvent* event) const;

    const CImageTable* m_images;
    CImageSource m_imageSource;
    qreal m_imagesRatio = 0;
    QTimer m_renderTimer;
    CView* m_view = nullptr;
    QRegion m_dirty;
    // One frame of the screen the table is on.
    int FrameMs() const;
    QElapsedTimer m_frameTimer;
    QElapsedTimer m_glideClock;
    QSize m_normalSize;
    bool m_scaling = true;
    CTableScale m_scale{0, 0, width(), height(), false};
    // Input that arrives while the view is already handling a press, a
    // release or a key (a wait or glide inside it) is not fed in again.
    int m_inputDepth = 0;
    // Buttons whose press was dropped: their release is dropped too.
    Qt::MouseButtons m_droppedButtons;
};
