#pragma once

#include "Recordset.h"

#include <QString>

// Turns the answer of one of the export service's parameter lists into a recordset of code,
// description and validity dates (Codigo, Descripcion, Desde, Hasta), sorted by code. A date
// that is not a calendar date in "yyyymmdd" form stays null.
class clsWSFEXXmlToRecordset final
{
public:
    Recordset XmlToRecordset(const QString &xml);
    int ErrorNumber() const { return m_errorNumber; }
    QString ErrorDescription() const { return m_errorDescription; }

private:
    int m_errorNumber = 0;
    QString m_errorDescription;
};
