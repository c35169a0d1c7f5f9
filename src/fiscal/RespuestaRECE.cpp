/*
 * Applies the answer lines of a R.E.C.E. file to the vouchers in CTACLICOMP. LeoArchivo turns the
 * file into lines, LeoAceptado and LeoRechazado cut records out of them by fixed positions, and
 * Rechazados collects the refused ones without touching the database. Proceso takes the accepted
 * records one at a time: BuscoComprobante finds the row, the reprocess options and the mode decide
 * whether it is done, and the code and its expiry are saved in a transaction of their own before
 * the voucher is printed. Stopping midway therefore keeps what was already saved.
 */
#include "RespuestaRECE.h"

#include "ClsCuentaCorriente.h"
#include "CodePage.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasSarvelTiposComprobante.h"
#include "Transaccion.h"

#include <QFile>

namespace RespuestaRECE {

namespace {

// Positions count from 1, as in a record layout, so campo(linea, 10, 2) takes the characters at
// indexes 9 and 10. A line that ends earlier gives a shorter or empty text.
QString campo(const QString &linea, int posicion, int largo)
{
    return linea.mid(posicion - 1, largo);
}

// Text that is not an eight-digit date gives an invalid QDate, which BuscoComprobante turns away
// before it queries.
QDate fechaF136(const QString &texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("yyyyMMdd"));
}

bool continuo(const QString &texto)
{
    return Dialogos::MsgBox(texto + QStringLiteral("\n\nDesea Continuar con los demas "
                                                   "comprobantes ?"),
                            Dialogos::Icono::Critico, QStringLiteral("R.E.C.E."),
                            Dialogos::Botones::SiNo) == Dialogos::Respuesta::Si;
}

// Whether the voucher is done in this run, by its code and the reprocess options.
bool seHace(const ClsCtaclicomp &c, const Opciones &o)
{
    // The slashes on both sides make the match whole: with "/112/" in the list, "/12/" is not
    // found in it.
    const QString cliente = QLatin1Char('/') + c.NROREALCLI().trimmed() + QLatin1Char('/');
    const QString lista =
        o.reproceso.isEmpty()
            ? QString()
            : QLatin1Char('/') + o.reproceso.join(QLatin1Char('/')) + QLatin1Char('/');
    // A voucher without a code is done in an ordinary run alone; one that has a code is done again
    // when all are asked for or its NROREALCLI is listed.
    if (c.Cai().trimmed().isEmpty())
        return lista.isEmpty() && !o.reprocesarTodos;
    return o.reprocesarTodos || lista.contains(cliente);
}

// Whether the voucher belongs to the window's mode.
bool enModo(const ClsCtaclicomp &c, const QString &funcion, const QString &modo)
{
    // Mode "A" takes the vouchers whose FUNCION has a mark at index 21 and the other modes those
    // where it is blank; after that, "S" and "C" split on whether PEDIDO has exactly two
    // characters.
    const bool mueveStock = !funcion.mid(21, 1).trimmed().isEmpty();
    if (mueveStock != (modo == QLatin1String("A")))
        return false;
    const bool servicio = c.PEDIDO().trimmed().size() == 2;
    if (modo == QLatin1String("S"))
        return servicio;
    if (modo == QLatin1String("C"))
        return !servicio;
    return true;
}

} // namespace

bool LeoArchivo(const QString &ruta, QStringList &lineas)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) {
        Dialogos::MsgBox(ruta + QStringLiteral(": ") + archivo.errorString(),
                         Dialogos::Icono::Critico, QStringLiteral("Abrir Archivo"));
        return false;
    }
    lineas = CodePage::lineasDesdeWindows(archivo.readAll());
    return true;
}

std::optional<Aceptado> LeoAceptado(const QString &linea)
{
    if (!linea.startsWith(QLatin1Char('2')))
        return std::nullopt;
    // The type and number are trimmed here because BuscoComprobante compares the type as text and
    // binds the number to its query.
    return Aceptado{fechaF136(campo(linea, 2, 8)), campo(linea, 10, 2).trimmed(),
                    campo(linea, 12, 12).trimmed(), campo(linea, 136, 14).trimmed(),
                    fechaF136(campo(linea, 150, 8))};
}

std::optional<Rechazado> LeoRechazado(const QString &linea)
{
    if (!linea.startsWith(QLatin1Char('4')))
        return std::nullopt;
    return Rechazado{campo(linea, 10, 2).trimmed(),  campo(linea, 12, 12).trimmed(),
                     fechaF136(campo(linea, 2, 8)),  campo(linea, 32, 2).trimmed(),
                     campo(linea, 34, 11).trimmed(), fechaF136(campo(linea, 136, 8)),
                     campo(linea, 144, 11).trimmed()};
}

std::vector<Rechazado> Rechazados(const QStringList &lineas)
{
    std::vector<Rechazado> v;
    for (const QString &l : lineas)
        if (const auto r = LeoRechazado(l))
            v.push_back(*r);
    return v;
}

std::optional<Encontrado> BuscoComprobante(const QString &tipo, const QString &numero,
                                           const QDate &emision)
{
    if (numero.isEmpty() || !emision.isValid())
        return std::nullopt;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT CLIENTE,CODIGO,LETRA,(SELECT FUNCION FROM TABLAS WHERE CLAVE=") +
            RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                           QStringLiteral("CTACLICOMP.CODIGO")) +
            QStringLiteral(") AS FUNCION FROM CTACLICOMP WHERE NROREAL=? AND FECEMISION=? "
                           "ORDER BY CLIENTE,NROINTERNO,CODIGO"),
        QVariantList{numero, emision}, 3, 3, Gestion());
    // Vouchers of different types can share number and date, so each candidate's type is worked
    // out from FUNCION and the letter, and the first one that gives the file's type is taken.
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
        const QString traducido = RutinasDorsel::TraduzcoComprobanteAfip(
            funcion.mid(28, 2).trimmed(), funcion.mid(15, 2).trimmed(),
            rst.Texto(QStringLiteral("LETRA")).left(1), QStringLiteral("N"));
        if (traducido == tipo)
            return Encontrado{rst.Texto(QStringLiteral("CLIENTE")).trimmed(),
                              rst.Texto(QStringLiteral("CODIGO")).trimmed(), funcion};
    }
    return std::nullopt;
}

void Proceso(const QStringList &lineas, const Opciones &opciones, const Impresion &imprimo,
             const std::function<bool()> &cancelo, Resultado &resultado)
{
    resultado = Resultado();
    for (const QString &linea : lineas) {
        if (cancelo && cancelo()) {
            resultado.cancelado = true;
            break;
        }
        const std::optional<Aceptado> a = LeoAceptado(linea);
        if (!a)
            continue;
        // Counts accepted records, including those later not found or left out by the options;
        // actualizados rises after a commit alone.
        ++resultado.leidos;
        const QString mostrado = RutinasDorsel::FormateoNumeroComprobante(a->numero, {});
        const QString fecha = a->emision.toString(QStringLiteral("dd/MM/yyyy"));
        const std::optional<Encontrado> e = BuscoComprobante(a->tipo, a->numero, a->emision);
        if (!e) {
            if (!continuo(QStringLiteral("No se encontró el comprobante ") + mostrado +
                          QStringLiteral(" con Fecha de Emision ") + fecha)) {
                resultado.cancelado = true;
                break;
            }
            continue;
        }
        ClsCtaclicomp c;
        c.setConexionActiva(Gestion());
        if (!c.Leer(e->cliente, a->numero, e->codigo)) {
            if (!continuo(QStringLiteral("No se encontró el comprobante ") + mostrado +
                          QStringLiteral(" con Fecha de Emision ") + fecha +
                          QStringLiteral(" del Cliente ") + e->cliente)) {
                resultado.cancelado = true;
                break;
            }
            continue;
        }
        if (!seHace(c, opciones) || !enModo(c, e->funcion, opciones.modo))
            continue;
        c.setCai(a->cae);
        c.setVTOCAI(a->vencimiento);
        {
            // The inner block ends the transaction before printing starts, so a cancelled print
            // leaves the voucher saved. A failed start, save or commit moves on to the next line
            // without calling continuo.
            Transaccion t(Gestion());
            if (t.Iniciada() && c.Grabar(QStringLiteral("U")) && t.commit())
                ++resultado.actualizados;
            else
                continue;
        }
        if (imprimo && !imprimo(c)) {
            resultado.cancelado = true;
            break;
        }
    }
}

} // namespace RespuestaRECE
