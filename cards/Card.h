#pragma once

#include "cards/CardStyle.h"

class CDrawContext;
class CView;

// One card on the table. Cards number themselves in creation order from a
// program-wide counter, so a program holds exactly one card set at a time.
class CCard {
public:
    CCard(const CCardStyle& style, int backSetting);
    ~CCard();
    CCard(const CCard&) = delete;
    CCard& operator=(const CCard&) = delete;

    int Number() const { return m_number; }
    void SetFaceImage(int resourceId) { m_faceImage = resourceId; }
    int FaceImageId() const { return m_faceImage; }
    int BackImageId() const { return m_backImage; }
    // The image the card shows now.
    int ShownImage() const { return m_shownImage; }
    bool ShowsBack() const { return m_shownImage == m_backImage && m_surfaceReady; }

    void CreateSurface();
    void ShowBack(int flag);
    // The new back shows from the next ShowBack(1) on.
    void SetBack(int backSetting);

    // 18 for flag 0 or a covered card, else the full width.
    int Width(int flag) const;
    void Draw(CDrawContext& dc) const;
    bool HitTest(int px, int py) const;

    void SetPosition(int newX, int newY);
    void MoveTo(CView& window, int newX, int newY);
    void Glide(CView& window, int targetX, int targetY, int steps);
    void ReturnHome(CView& window, int glide, int steps);

    static int CreatedCount() { return s_counter; }

    int suit = 0;
    int rank = 0;
    int x = 0;
    int y = 0;
    int covered = 0;
    int inHand = 0;
    int owner = -1;
    int homeX = 0;
    int homeY = 0;
    int points = 0;

private:
    static int s_counter;

    CCardStyle m_style;
    int m_number;
    int m_faceImage = 0;
    int m_backImage;
    int m_shownImage = 0;
    bool m_surfaceReady = false;
};
