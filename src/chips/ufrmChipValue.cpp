#include "chips/ufrmChipValue.h"

TfrmChipValue::TfrmChipValue(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmChipValue"));
    setWindowTitle(QStringLiteral("[Manage Chip Values]"));
}
