#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

// Qt
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include "cardart/CardArtwork.h"
#include "cards/Player.h"
#include "platform/StringTable.h"
#include "platform/View.h"
#include "platform/ViewHost.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/qt/ImageTable.h"
#include "platform/qt/QtDrawContext.h"
#include "shell/FrameState.h"
#include "shell/ScriptedGameDialogs.h"

// A window that keeps its picture between paints, as a real one does: a paint
// touches only the invalid region, and paints happen where the window system
// would paint (repaint now, each glide frame, every wait, under a message).
// Whatever a table forgets to invalidate stays stale on this screen, so after
// every paint it is compared with a whole repaint.
class CPaintingHost : public CViewHost {
public:
    static constexpr int WIDTH = 784;
    static constexpr int HEIGHT = 520;

    CPaintingHost(CHeadlessPlatform& platform, const CImageTable& images) : m_platform(platform), m_images(images)
    {
        screen = QImage(WIDTH, HEIGHT, QImage::Format_RGB32);
        screen.fill(Qt::black);
        m_dirty = QRect(0, 0, WIDTH, HEIGHT);
        platform.onWait = [this](int) { Paint("wait"); };
        platform.onMessage = [this](const std::string&) { Paint("message"); };
    }

    void Invalidate(const CRect& rect, bool) override
    {
        m_dirty += QRect(rect.left, rect.top, rect.Width(), rect.Height());
    }
    void InvalidateAll(bool erase) override { Invalidate(ClientRect(), erase); }
    void UpdateNow() override { Paint("repaint now"); }
    void PaceGlideFrame() override
    {
        Paint("glide frame");
        m_platform.Advance(16);
        m_glideClockMs += 16;
    }
    long GlideClockMs() const override { return m_glideClockMs; }
    void SetCapture() override {}
    void ReleaseCapture() override {}
    CRect ClientRect() const override { return {0, 0, WIDTH, HEIGHT}; }

    // Paints the invalid region, then compares the screen with a whole
    // repaint; keeps the first place where they differ.
    void Paint(const std::string& moment)
    {
        if (view == nullptr || m_dirty.isEmpty())
            return;
        QRect painted = m_dirty.boundingRect();
        {
            QPainter painter(&screen);
            painter.setClipRegion(m_dirty);
            PaintView(painter);
        }
        m_dirty = QRegion();
        ++paints;
        if (firstDifference.empty())
            Compare(moment, painted);
    }

    CView* view = nullptr;
    QImage screen;
    int paints = 0;
    // What the test is doing, named in the report of a difference.
    std::string step;
    std::string firstDifference;
    // The game's state in words, for the report of a difference.
    std::function<std::string()> describe;

private:
    void PaintView(QPainter& painter)
    {
        painter.setFont(QApplication::font());
        CQtDrawContext dc(painter, m_images);
        view->OnPaint(dc);
    }

    void Compare(const std::string& moment, const QRect& painted)
    {
        QImage whole(screen.size(), QImage::Format_RGB32);
        whole.fill(Qt::black);
        {
            QPainter painter(&whole);
            PaintView(painter);
        }
        if (whole == screen)
            return;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                if (whole.pixel(x, y) == screen.pixel(x, y))
                    continue;
                std::ostringstream where;
                where << step << ", " << moment << " of (" << painted.x() << ", " << painted.y() << ", "
                      << painted.width() << " x " << painted.height() << "): stale pixel at (" << x << ", " << y
                      << ")";
                if (describe)
                    where << "; " << describe();
                firstDifference = where.str();
                return;
            }
        }
    }

    CHeadlessPlatform& m_platform;
    long m_glideClockMs = 0;
    const CImageTable& m_images;
    QRegion m_dirty;
};

struct CRepaintReport {
    int paints = 0;
    std::string firstDifference;
};

// A game's table on the painting host, its cards gliding, the computer at
// every seat for `rounds` rounds from the first showing of the table, until a
// stale pixel is found. `extra` follows the usual view arguments.
template <typename TDoc, typename TView, typename... TExtra>
CRepaintReport CheckRepaintsOverComputerRounds(const CStringTable& strings, long rounds, TExtra... extra)
{
    CHeadlessPlatform platform;
    platform.settingsDirectory = ::testing::TempDir();
    CImageTable images;
    CPaintingHost host(platform, images);
    CFrameState frame;
    CScriptedGameDialogs dialogs;
    TDoc doc(platform);
    doc.settings.AnimateCards = 1;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        doc.Seat(seat).Computer = 1;
    doc.CreateCards();
    RenderCardArtwork(images, doc.CardStyle(), doc.GermanSuitedFaces(), 1.0);
    TView view(host, doc, strings, frame, dialogs, extra...);
    auto& engine = view.Engine();
    host.describe = [&] { return "moving card " + std::to_string(engine.MovingCard()); };

    host.view = &view;
    view.OnSize(CPaintingHost::WIDTH, CPaintingHost::HEIGHT);
    host.step = "first deal";
    host.Paint("shown");
    engine.RoundLimit = rounds;
    view.OnInitialUpdate();
    while (!engine.StopRequested && host.firstDifference.empty()) {
        host.step = "round " + std::to_string(engine.RoundsStarted);
        engine.ComputerTurn();
    }
    return {host.paints, host.firstDifference};
}
