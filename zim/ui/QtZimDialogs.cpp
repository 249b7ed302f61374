#include "zim/ui/QtZimDialogs.h"

#include "zim/TabuloDoc.h"
#include "zim/ui/SuitDialog.h"

CQtZimDialogs::CQtZimDialogs(CTabuloDoc& doc, const CStringTable& strings, QWidget* parent)
    : m_doc(doc), m_strings(strings), m_parent(parent)
{
}

int CQtZimDialogs::ChooseSuit(int languageBase)
{
    CSuitDialog dialog(m_strings, languageBase, m_parent);
    dialog.exec();
    return dialog.Result();
}

void CQtZimDialogs::ShowGameResults()
{
}
