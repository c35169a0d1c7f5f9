#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QVariant>

#include <optional>

// One record of the file the automatic requisitions read: nine fields in order (department,
// article, packages, quantity, due date, supplier, a reserved field, buyer, requester), each
// blank one taking its default. Nothing here reads the database: the record is what the file
// says.
namespace RegistroAltaRequerimiento {

inline constexpr int kCampos = 9;

struct Registro
{
    QString departamento;
    QString articulo;
    double bultos = 0;
    double cantidad = 0;
    QString vencimiento; // dd/mm/yyyy as the file writes it, or the window's date
    QString proveedor;   // blank: the article's usual supplier
    QString reservado;
    QString comprador;
    QString solicitante;
};

// A quantity of the file: a number cell as it stands, a text read with the workstation's
// number settings; empty is 0, and a text that is no finite number is none.
std::optional<double> Numero(const QVariant &valor, const QLocale &numeros);
// A field as text, trimmed; a date cell as dd/mm/yyyy.
QString Texto(const QVariant &valor);
// The due date a record's text names, day first; invalid when it names none.
QDate Fecha(const QString &texto);

// What refuses a record's fields, empty when they read: a line of text that does not hold the
// nine fields, a quantity or a due date that does not read as one, a code longer than its
// column, or no article, or no department where the window gives none either. A workbook's row
// may end before its ninth cell: the cells it lacks are blank.
QString Defecto(const QList<QVariant> &campos, bool deTexto, const QString &departamento,
                const QLocale &numeros);

// The record of the fields read (fewer than nine: the missing ones are blank), a blank
// department taking `departamento` and a blank due date `vencimiento`; of fields that Defecto
// refuses, a quantity that does not read is 0.
Registro Leo(const QList<QVariant> &campos, const QString &departamento, const QString &vencimiento,
             const QLocale &numeros);

} // namespace RegistroAltaRequerimiento
