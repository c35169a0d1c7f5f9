#pragma once

#include "RegistroFijo.h"
#include "ResumenArchivos.h"

#include <QDate>
#include <QString>

#include <functional>

struct RegistroListado;

// The comma files of the provincial collection agents' system: the perceptions the company
// charged its customers ("A"), the gross-income withholdings it made to its suppliers ("B") and
// the perceptions its suppliers charged it ("C"), one file per jurisdiction, one record per
// voucher or certificate of a party.
namespace SoporteSIRCAR {

struct Pedido
{
    QDate desde; // the issue, withholding or booking dates, both ends included
    QDate hasta;
    QString tipo;         // "A", "B" or "C"
    QString jurisdiccion; // a jurisdiction code, or empty for every one
    QString sucursal;     // a branch code of 4 characters, or empty for every branch
    QString carpeta;      // the output folder
    QString titulo = QStringLiteral("S.I.R.C.A.R."); // the title of the messages
    // Whether the user asked to cancel since the last row and confirmed it.
    std::function<bool()> pidioCancelar;
    // The control listing on an output already opened, which the run ends; none when null. Its
    // heading names the kind and the jurisdiction as the window lists them.
    RegistroListado *listado = nullptr;
    QString tipoTexto;
    QString jurisdiccionTexto;
};

enum class Fin {
    Terminado, // every file written, the earlier ones of the jurisdictions asked for removed
    Cancelado  // stopped by the user or by a failure already shown: nothing written or removed
};

struct Resultado
{
    Fin fin = Fin::Cancelado;
    ResumenArchivos resumen;
};

// The files of the request and, when asked, the control listing: a line per record under the
// kind's heading, each jurisdiction's totals and the general ones. The last page asked for ends
// the listing only; an output the user stops, or that fails, cancels the run.
Resultado Genero(const Pedido &pedido);

// The file's base name of a type ("SIRCARDP"); each file adds "." and its jurisdiction.
QString Base(const QString &tipo);
// The sales kind a purchase voucher's kind reports as ("FP" as "FC", "CP" as "NC" ...); the
// others as they are.
QString ClaseDeVenta(const QString &clase);
// The voucher type code of the records of a kind of voucher ("FC", "NC" ...), its letter and
// its account sign.
QString CodigoTipo(const QString &clase, const QString &letra, const QString &signo);

const RegistroFijo::Tabla &RegistroPercepciones();
const RegistroFijo::Tabla &RegistroRetenciones();
const RegistroFijo::Tabla &RegistroInformativo();

} // namespace SoporteSIRCAR
