#pragma once

#include <utility>

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "shell/GameDoc.h"
#include "shell/ui/BackgroundSearch.h"

// A game's table whose computer seats play at the level the play settings
// ask for (read at every decision, so a change holds from the next move on):
// the normal player, or the strong one (TStrong), which thinks off the
// window's thread and gives up when the round is stopped (a new game, the
// window closing).
template <typename TView, typename TStrong>
class CLevelledTable final : public TView {
public:
    template <typename TDoc, typename... TArgs>
    CLevelledTable(CViewHost& host, TDoc& doc, TArgs&&... args)
        : TView(host, doc, std::forward<TArgs>(args)...),
          m_strong([&doc] { return doc.Play.ComputerLevel != 0 ? EVERY_SEAT : 0U; },
                   static_cast<long>(doc.platform.Clock().CalendarTime()),
                   BackgroundSearch(doc.platform, this->Engine().Frame(),
                                    [this] { return this->Engine().StopRequested; }))
    {
        this->Engine().chooser = &m_strong;
    }

private:
    // The person's seat never asks the computer's player.
    static constexpr unsigned EVERY_SEAT = 0xF;

    TStrong m_strong;
};
