#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The vouchers a VAT file of a period leaves out because their code is not marked "Incluir en
// Subdiario de I.V.A.": counted apart from the run, by the run's own selection, so that every
// run that reads the VAT book says how many were left out and why beside the records it wrote.
namespace FueraDelLibroIva {

enum class Lado { Clientes, Proveedores };

// The vouchers a run would write had their codes been marked.
struct Seleccion
{
    Lado lado = Lado::Clientes;
    QDate desde, hasta; // both included
    // The date the run selects by: the issue date, or the supplier's accounting date.
    QString columnaFecha = QStringLiteral("FECEMISION");
    bool anulados = false; // annulled vouchers too
    // The kinds of code the run writes ("FC", "NC" ...); none: every kind the VAT book takes.
    QStringList clases;
    QStringList letras;     // none: every letter
    QStringList sucursales; // none: every branch
    // Which of the voucher's amounts make it one the run writes (the caller's own text).
    QString importes = QStringLiteral("GRAVT1ML<>0 OR NOGRAVT1ML<>0 OR IVAT1ML<>0");
};

// The vouchers of the selection outside branch 8888 whose code has a sign and is of a kind the
// VAT book takes but is not marked for it.
qint32 Cuento(const Seleccion &s);

// What the summary of generated files says beside a count of the vouchers left out (nothing for
// none), and what the user is to set so that they go in.
QString Observacion(qint32 omitidos);
QString Remedio();

} // namespace FueraDelLibroIva
