/*
 * Hosts a view inside a Qt widget and translates between window pixels and the view's own pixels.
 * Changes of size or scaling go through UpdateScale, which tells the view its new client size and
 * schedules images for the new pixel ratio. Invalidated areas gather in m_dirty and are painted by
 * Qt's next paint event or at once by UpdateNow. PaceGlideFrame runs the event loop while the view
 * may still be inside a handler, so m_inputDepth marks that state and nested presses and keys are
 * dropped instead of re-entering the view.
 */
#include "platform/qt/ViewWidget.h"

#include "platform/Keys.h"
#include "platform/View.h"
#include "platform/qt/QtDrawContext.h"

// Qt
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
// Std
#include <algorithm>
#include <cmath>

namespace {
// When the screen does not tell its rate.
constexpr qreal DEFAULT_REFRESH_HZ = 60;
// A window being dragged larger sends many sizes; the images are made anew
// once it rests.
constexpr int RENDER_DELAY_MS = 120;

QRect ToQRect(const CRect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// These keys may auto-repeat while held; keyPressEvent keeps the repeats of all others from the
// view.
bool IsWalkKey(int key)
{
    return key == VK_LEFT || key == VK_RIGHT || key == VK_TAB || key == VK_BACKTAB;
}
} // namespace

CViewWidget::CViewWidget(const CImageTable& images, QWidget* parent) : QWidget(parent), m_images(&images)
{
    // Qt no longer clears the background before a paint, so the view and PaintMargins must cover
    // every exposed pixel between them.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves arrive only while a button is held.
    setMouseTracking(false);
    // Keys reach the table, so a key can hurry a deal and play a card.
    setFocusPolicy(Qt::StrongFocus);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);
    m_glideClock.start();
    m_renderTimer.setSingleShot(true);
    m_renderTimer.setInterval(RENDER_DELAY_MS);
    connect(&m_renderTimer, &QTimer::timeout, this, &CViewWidget::RenderImagesNow);
}

void CViewWidget::SetNormalSize(QSize size)
{
    m_normalSize = size;
    UpdateScale();
}

void CViewWidget::SetScaling(bool enabled)
{
    m_scaling = enabled;
    UpdateScale();
}

// Image pixels per logical table pixel: a screen ratio of 2 with the table scaled by 1.5 needs
// images at 3.
qreal CViewWidget::NeededPixelRatio() const
{
    return devicePixelRatioF() * m_scale.Scale();
}

void CViewWidget::UpdateScale()
{
    CTableScale scale(m_normalSize.width(), m_normalSize.height(), width(), height(), m_scaling);
    if (scale == m_scale)
        return;
    m_scale = scale;
    CRect client = m_scale.LogicalClient();
    if (m_view != nullptr)
        m_view->OnSize(client.Width(), client.Height());
    // Starting a running timer restarts it, so a stream of sizes keeps pushing the rendering back
    // until the last one has rested. m_imagesRatio begins at 0, which no real ratio matches, so
    // the first images are requested too.
    if (m_imageSource && !qFuzzyCompare(NeededPixelRatio(), m_imagesRatio))
        m_renderTimer.start();
    InvalidateAll(true);
}

void CViewWidget::RenderImagesNow()
{
    // A direct call also cancels the pending timer, which would otherwise fire for work already
    // done.
    m_renderTimer.stop();
    qreal ratio = NeededPixelRatio();
    if (!m_imageSource || qFuzzyCompare(ratio, m_imagesRatio))
        return;
    // Only the address is kept, so the source must keep the returned table alive while it is in
    // use here.
    m_images = &m_imageSource(ratio);
    m_imagesRatio = ratio;
    InvalidateAll(true);
}

void CViewWidget::Invalidate(const CRect& rect, bool)
{
    QRect area = ToQRect(rect);
    if (!m_scale.Identity()) {
        // One pixel more all round: a scaled edge may fall inside a pixel.
        area = ToQRect(m_scale.ToWindow(rect)).adjusted(-1, -1, 1, 1);
    }
    // Recorded beside Qt's own update so that UpdateNow knows which area to repaint without
    // waiting for the event loop.
    m_dirty += area;
    update(area);
}

void CViewWidget::InvalidateAll(bool)
{
    m_dirty += rect();
    update();
}

void CViewWidget::UpdateNow()
{
    if (!isVisible() || m_dirty.isEmpty())
        return;
    // Emptied before painting, so whatever the view invalidates during the repaint is kept for the
    // next call. A hidden widget returns above with its dirty area intact.
    QRegion dirty = m_dirty;
    m_dirty = QRegion();
    repaint(dirty);
}

int CViewWidget::FrameMs() const
{
    // A rate below 24 Hz counts as unknown and becomes 60. At 60 Hz a frame is 16.67 ms, rounded
    // to 17; at 144 Hz it is 7.
    const qreal rate = screen() != nullptr && screen()->refreshRate() >= 24 ? screen()->refreshRate()
                                                                           : DEFAULT_REFRESH_HZ;
    return std::max(1, qRound(1000 / rate));
}

void CViewWidget::PaceGlideFrame()
{
    if (!isVisible())
        return;
    // The rest of the frame goes to the event loop: the window repaints what
    // dialogs uncovered, and a click or key reaches the view at once, which
    // drops it or hurries the deal, rather than finding it queued later.
    const int frame = FrameMs();
    // What is left of the frame since the previous call ended: with 17 ms frames and 5 ms spent
    // drawing, the loop runs for 12. On the first call, or when drawing overran the frame, pending
    // events are handled once without waiting.
    qint64 left = m_frameTimer.isValid() ? frame - m_frameTimer.elapsed() : 0;
    if (left > 0 && left <= frame) {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    } else {
        QCoreApplication::processEvents();
    }
    m_frameTimer.restart();
}

long CViewWidget::GlideClockMs() const
{
    // Milliseconds since the widget was built; only differences between two readings mean
    // anything.
    return static_cast<long>(m_glideClock.elapsed());
}

void CViewWidget::SetCapture()
{
    grabMouse();
}

void CViewWidget::ReleaseCapture()
{
    releaseMouse();
}

CRect CViewWidget::ClientRect() const
{
    return m_scale.LogicalClient();
}

void CViewWidget::PaintMargins(QPainter& painter)
{
    // Needs a view, which paintEvent has checked, and an untransformed painter, since rect() is in
    // window pixels. It fills the scaled table's area as well, and the view then paints over that.
    CColor table = m_view->BackgroundColor();
    painter.fillRect(rect(), QColor(table.red, table.green, table.blue));
}

void CViewWidget::paintEvent(QPaintEvent* event)
{
    // Subtracted before the view paints, so areas it invalidates meanwhile stay dirty.
    m_dirty -= event->region();
    if (m_view == nullptr)
        return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setClipRegion(event->region());
    if (!m_scale.Identity()) {
        PaintMargins(painter);
        // Offset first, then scale: with offset 10 and scale 2, logical x 5 lands at window x 20.
        // The clip set next is therefore in logical pixels, and intersecting keeps it within the
        // exposed region.
        painter.translate(m_scale.OffsetX(), m_scale.OffsetY());
        painter.scale(m_scale.Scale(), m_scale.Scale());
        painter.setClipRect(ToQRect(m_scale.LogicalClient()), Qt::IntersectClip);
        // Until the images for this scale are made, the old ones are
        // stretched smoothly rather than in blocks.
        if (!qFuzzyCompare(NeededPixelRatio(), m_imagesRatio))
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    CQtDrawContext dc(painter, *m_images);
    m_view->OnPaint(dc);
}

int CViewWidget::Flags(const QMouseEvent* event)
{
    int flags = 0;
    // Qt's buttons() includes the button just pressed but no longer the one just released, so a
    // left release arrives without MK_LBUTTON.
    if (event->buttons() & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (event->buttons() & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (event->buttons() & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (event->modifiers() & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

QPoint CViewWidget::ToTable(const QMouseEvent* event) const
{
    // Uses the same scale as paintEvent, so a click hits what is drawn under it.
    if (m_scale.Identity())
        return event->position().toPoint();
    QPointF at = event->position();
    return QPoint(m_scale.ToLogicalX(at.x()), m_scale.ToLogicalY(at.y()));
}

void CViewWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_view == nullptr)
        return;
    if (m_inputDepth > 0) {
        // Remembered because the release may come after the view has finished, when the depth
        // alone would let it through.
        m_droppedButtons |= event->button();
        m_view->OnInputDropped();
        return;
    }
    QPoint at = ToTable(event);
    ++m_inputDepth;
    if (event->button() == Qt::LeftButton)
        m_view->OnLButtonDown(Flags(event), at.x(), at.y());
    else if (event->button() == Qt::RightButton)
        m_view->OnRButtonDown(Flags(event), at.x(), at.y());
    --m_inputDepth;
}

void CViewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_view == nullptr)
        return;
    // Tested before the depth, so the mark is cleared whenever the release comes. A right press
    // dropped during a glide thus never yields a lone OnRButtonUp afterwards.
    if (m_droppedButtons & event->button()) {
        m_droppedButtons &= ~event->button();
        return;
    }
    if (m_inputDepth > 0)
        return;
    QPoint at = ToTable(event);
    ++m_inputDepth;
    if (event->button() == Qt::LeftButton)
        m_view->OnLButtonUp(Flags(event), at.x(), at.y());
    else if (event->button() == Qt::RightButton)
        m_view->OnRButtonUp(Flags(event), at.x(), at.y());
    --m_inputDepth;
}

void CViewWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_view == nullptr)
        return;
    // Only the left button has a double click of its own; for the others
    // the second press is a press.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    // Qt sends this event in place of the second press, and an ordinary release follows, so a
    // dropped one is marked just like a press.
    if (m_inputDepth > 0) {
        m_droppedButtons |= event->button();
        m_view->OnInputDropped();
        return;
    }
    QPoint at = ToTable(event);
    ++m_inputDepth;
    m_view->OnLButtonDblClk(Flags(event), at.x(), at.y());
    --m_inputDepth;
}

void CViewWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_view == nullptr)
        return;
    // Moves carry no depth check: they reach the view even while it is handling other input.
    QPoint at = ToTable(event);
    m_view->OnMouseMove(Flags(event), at.x(), at.y());
}

int CViewWidget::KeyCode(const QKeyEvent* event)
{
    int key = event->key();
    switch (key) {
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Tab:
        return VK_TAB;
    case Qt::Key_Backtab:
        return VK_BACKTAB;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_F2:
        return VK_F2;
    default:
        // Letters are their capitals in both code sets.
        return key >= Qt::Key_A && key <= Qt::Key_Z ? key : 0;
    }
}

void CViewWidget::keyPressEvent(QKeyEvent* event)
{
    // Keys with Ctrl, Alt or Meta belong to the menus and shortcuts.
    const Qt::KeyboardModifiers menuKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    int key = KeyCode(event);
    // A held key plays once: its repeats go to the base class, except for the walk keys, which
    // keep stepping.
    bool repeatedPlay = event->isAutoRepeat() && !IsWalkKey(key);
    if (m_view == nullptr || repeatedPlay || (event->modifiers() & menuKeys)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_inputDepth > 0) {
        m_view->OnInputDropped();
        return;
    }
    ++m_inputDepth;
    // A key that KeyCode does not know still arrives here, as 0.
    m_view->OnKeyDown(key);
    --m_inputDepth;
}

bool CViewWidget::focusNextPrevChild(bool)
{
    // Refusing the focus change makes Qt deliver Tab and Shift+Tab to keyPressEvent.
    return false;
}

void CViewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // UpdateScale calls OnSize itself when the scale changes; comparing with the old scale keeps
    // the view from being told twice.
    CTableScale before = m_scale;
    UpdateScale();
    // The view hears of every new size, also when the scale stays.
    if (m_scale == before && m_view != nullptr)
        m_view->OnSize(m_scale.LogicalClient().Width(), m_scale.LogicalClient().Height());
}
