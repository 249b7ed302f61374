#include "platform/qt/ViewWidget.h"

#include "platform/View.h"
#include "platform/qt/QtDrawContext.h"

// Qt
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {
constexpr int FRAME_MS = 4;
}

CViewWidget::CViewWidget(const CImageTable& images, QWidget* parent) : QWidget(parent), m_images(images)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
    // Keys reach the table, so a key can hurry a deal.
    setFocusPolicy(Qt::StrongFocus);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);
}

void CViewWidget::Invalidate(const CRect& rect, bool)
{
    m_dirty += QRect(rect.left, rect.top, rect.Width(), rect.Height());
    update(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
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
    QRegion dirty = m_dirty;
    m_dirty = QRegion();
    repaint(dirty);
}

void CViewWidget::PaceGlideFrame()
{
    if (!isVisible())
        return;
    // The rest of the frame goes to the event loop: the window repaints what
    // dialogs uncovered, and a click or key reaches the view at once, which
    // drops it or hurries the deal, rather than finding it queued later.
    qint64 left = m_frameTimer.isValid() ? FRAME_MS - m_frameTimer.elapsed() : 0;
    if (left > 0 && left <= FRAME_MS) {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    } else {
        QCoreApplication::processEvents();
    }
    m_frameTimer.restart();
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
    return {0, 0, width(), height()};
}

void CViewWidget::paintEvent(QPaintEvent* event)
{
    m_dirty -= event->region();
    if (m_view == nullptr)
        return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setClipRegion(event->region());
    CQtDrawContext dc(painter, m_images);
    m_view->OnPaint(dc);
}

int CViewWidget::Flags(const QMouseEvent* event)
{
    int flags = 0;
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

void CViewWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_view == nullptr)
        return;
    if (m_inputDepth > 0) {
        m_droppedButtons |= event->button();
        m_view->OnInputDropped();
        return;
    }
    QPoint at = event->position().toPoint();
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
    if (m_droppedButtons & event->button()) {
        m_droppedButtons &= ~event->button();
        return;
    }
    if (m_inputDepth > 0)
        return;
    QPoint at = event->position().toPoint();
    ++m_inputDepth;
    if (event->button() == Qt::LeftButton)
        m_view->OnLButtonUp(Flags(event), at.x(), at.y());
    else if (event->button() == Qt::RightButton)
        m_view->OnRButtonUp(Flags(event), at.x(), at.y());
    --m_inputDepth;
}

void CViewWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_view == nullptr)
        return;
    QPoint at = event->position().toPoint();
    m_view->OnMouseMove(Flags(event), at.x(), at.y());
}

void CViewWidget::keyPressEvent(QKeyEvent* event)
{
    if (m_view == nullptr || event->isAutoRepeat()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_inputDepth > 0) {
        m_view->OnInputDropped();
        return;
    }
    ++m_inputDepth;
    m_view->OnKeyDown(event->key());
    --m_inputDepth;
}

void CViewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_view != nullptr)
        m_view->OnSize(width(), height());
}
