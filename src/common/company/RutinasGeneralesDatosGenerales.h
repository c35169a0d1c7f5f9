#pragma once

#include "RutinasGeneralesRedondeo.h"

#include <QDate>
#include <QString>

// The general-data values that the voucher-identity routines need. The switches that forms
// change for one voucher are the working copies of the general-data record; the rest are read
// straight from the general-data rows of TABLAS ("SI001" + row number).
namespace RutinasGenerales {

// The country code as the general-data loader keeps it: "P", "B", "R", "U", "Z", "M" or "C";
// every other letter (Argentina's "A" too) is blank, the code of Argentina.
QString PaisNormalizado(const QString &pais);

// "Auto-Impresor": the company prints its own vouchers under authorisations by number range.
// The record's working copy: never on with pre-printed numbering, and as the form set it.
bool EsAutoImpresor();
// "Numeración Unica": credit and debit notes share the invoices' numbering and authorisations.
// The record's working copy, as the form set it.
bool EsNumeracionUnica();
// "Controlar Duplicación" of printed numbers of customer vouchers.
bool ControlaDuplicacion();
// "Generar Archivo de Control": only "N" switches the control table off.
bool GeneraArchivoControl();

// The decimals of the open company's general data, as the rounding routines take them.
DecimalesEmpresa DecimalesDeLaEmpresa();

// The company's tax number: its digits, left-padded with zeros to 11 in Argentina.
QString NumeroFiscalEmpresa(const QString &pais);
// Bolivia's dosage key of the invoice control code; empty when not configured.
QString LlaveDosificacion();

// The issue-date range of an area: row "SI00150" customers, "SI00151" suppliers, "SI00152"
// funds, "SI00153" stock, dates written year first; a blank date is no limit (a null date).
struct RangoFechas
{
    QDate desde;
    QDate hasta;
};
RangoFechas LeoRangoFechas(const QString &fila);

} // namespace RutinasGenerales
