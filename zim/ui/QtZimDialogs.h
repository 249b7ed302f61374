#pragma once

#include "zim/ZimDialogs.h"

class CStringTable;
class CTabuloDoc;
class QWidget;

// The dialogs Zim opens during play, as Qt dialogs.
class CQtZimDialogs : public CZimDialogs {
public:
    CQtZimDialogs(CTabuloDoc& doc, const CStringTable& strings, QWidget* parent);

    int ChooseSuit(int languageBase) override;
    void ShowGameResults() override;

private:
    CTabuloDoc& m_doc;
    const CStringTable& m_strings;
    QWidget* m_parent;
};
