#pragma once

// Qt
#include <QElapsedTimer>
#include <QRegion>
#include <QWidget>

#include "platform/ViewHost.h"

class CImageTable;
class CView;

// The window a game view paints into. Forwards paint and mouse events to the
// view and gives it invalidation, immediate repaint and mouse capture.
class CViewWidget : public QWidget, public CViewHost {
    Q_OBJECT
public:
    CViewWidget(const CImageTable& images, QWidget* parent = nullptr);

    void SetView(CView* view) { m_view = view; }

    void Invalidate(const CRect& rect, bool erase) override;
    void InvalidateAll(bool erase) override;
    void UpdateNow() override;
    void PaceGlideFrame() override;
    void SetCapture() override;
    void ReleaseCapture() override;
    CRect ClientRect() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static int Flags(const QMouseEvent* event);

    const CImageTable& m_images;
    CView* m_view = nullptr;
    QRegion m_dirty;
    QElapsedTimer m_frameTimer;
    // Input that arrives while the view is already handling a press, a
    // release or a key (a wait or glide inside it) is not fed in again.
    int m_inputDepth = 0;
    // Buttons whose press was dropped: their release is dropped too.
    Qt::MouseButtons m_droppedButtons;
};
