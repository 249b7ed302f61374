#pragma once

// Qt
#include <QPixmap>
#include <QWidget>

// A dialog picture by resource number, drawn at the screen's pixel ratio.
class CPictureFrame : public QWidget {
    Q_OBJECT
public:
    CPictureFrame(int resource, int logicalSize, QWidget* parent = nullptr);

    int Resource() const { return m_resource; }
    // The picture as last drawn, or as it would be drawn now.
    QPixmap Picture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_resource;
    int m_size;
    QPixmap m_picture;
};
