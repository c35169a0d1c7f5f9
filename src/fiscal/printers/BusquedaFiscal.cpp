/*
 * Decides from the logical printers, this workstation's printer settings and the voucher copy
 * table whether fiscal printing is possible here. The finder sets the two model flags from the
 * first enabled fiscal printer; the copy check relies on ImpresoraFiscalTerminal and fills the
 * caller's record for printing. The error log writes what that record holds about the printer, so
 * the record has to be loaded before.
 */
#include "BusquedaFiscal.h"

#include "Bitacora.h"
#include "ConstantesPrograma.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "FormatosFiscales.h"
#include "ImpresoraFiscal.h"
#include "ImpresorasEstacion.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasImpresionListado.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <QDateTime>

namespace FISCAL {

namespace {

// Row 0 of the logical printer when it is of the fiscal kind.
bool esFiscal(const QString &codigo)
{
    // The code is padded to two characters so that the row digit keeps its place: code "1" gives
    // the key "LPTS11 0".
    const QString fila = RutinasPemrin::LeoFuncionTablas(
        QStringLiteral("LPTS1") + codigo.leftJustified(2, QLatin1Char(' ')) + QLatin1Char('0'));
    return !fila.isEmpty() && fila.mid(35, 1) == QLatin1String("5");
}

// A logical printer is enabled here when the workstation's settings hold an entry for it.
bool habilitada(const QString &codigo)
{
    return !RutinasImpresion::LeoRegistroImpresora(codigo, {}).isEmpty();
}

} // namespace

bool BuscadorImpresoraFiscal()
{
    // Both flags are cleared before the search, so that a workstation without a fiscal printer
    // does not keep those of an earlier run.
    ImpresoraFiscalHojaSuelta = false;
    ImpresoraFiscalNotasCredito = false;
    for (const RutinasImpresion::ImpresoraLogica &i : RutinasImpresion::LeoImpresorasLogicas()) {
        if (i.funcion.mid(35, 1) != QLatin1String("5") || !habilitada(i.codigo))
            continue;
        const QString modelo =
            RutinasImpresion::LeoRegistroImpresora(i.codigo, QStringLiteral("Modelo"));
        // The two lists are independent: "LX-300F" sets both flags, "2008" only the slip flag and
        // "TM-U950F" only the credit-note flag.
        ImpresoraFiscalHojaSuelta =
            EnLista(modelo, {"SMH/PJ-20F", "SMH/P-320F", "SMH/PL-8F", "SMH/P-715F", "SMH/P-330F",
                             "LX-300F", "LX-300F+", "2008", "320F"});
        ImpresoraFiscalNotasCredito =
            EnLista(modelo, {"LX-300F", "LX-300F+", "TM-U950F", "TM-U220AF"});
        return true;
    }
    return false;
}

bool ControloCopiasFiscal(const QString &tipo, const QString &impresion, const QString &letra,
                          RegistroListado &r)
{
    if (impresion.trimmed().isEmpty())
        return true;
    const QString clase = tipo.trimmed();
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(
        rst, QStringLiteral("CLAVE,FUNCION"),
        QStringLiteral("SI141") + clase.leftJustified(2, QLatin1Char(' ')) + impresion.trimmed());
    QString motivo;
    bool bien = true;
    // With a fiscal printer here the check starts as failed and one suitable row must turn it; an
    // empty copy table therefore fails. Without one it starts as passed and a single fiscal copy
    // spoils it, so an empty table passes.
    if (ImpresoraFiscalTerminal) {
        bien = false;
        for (; !rst.Eof(); rst.MoveNext()) {
            const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
            const QString marca = funcion.mid(15, 1);
            // The mark in character 16 must suit the voucher kind: an "FC" row needs "S", an "RE"
            // row needs "N". Rows with another combination are passed over.
            const bool fiscal =
                (marca == QLatin1String("S") && EnLista(clase, {"FC", "NC", "ND", "TQ"})) ||
                (marca == QLatin1String("N") && EnLista(clase, {"RE", "RP", "DR"}));
            if (!fiscal)
                continue;
            const RutinasSarvel::CopiaComprobante copia =
                RutinasSarvel::DesarmoCopiaComprobante(funcion, letra);
            if (!esFiscal(copia.impresora) || !habilitada(copia.impresora))
                continue;
            // The record is prepared as a fresh listing on the copy's printer before AbroListado
            // opens it. If the opening is cancelled, the check fails with the same message as a
            // missing row.
            r.Destino = QStringLiteral("I");
            r.HojaActual = 0;
            r.LineaActual = 0;
            r.Impresora = copia.impresora;
            RutinasImpresion::AbroListado(r);
            // The row is taken apart again for both letters, whatever letter was asked for: slot 4
            // gets the copies for "B" and slot 3 those for "A".
            r.FiscalValor[4] = static_cast<qint16>(
                RutinasSarvel::DesarmoCopiaComprobante(funcion, QStringLiteral("B")).copias);
            r.FiscalValor[3] = static_cast<qint16>(
                RutinasSarvel::DesarmoCopiaComprobante(funcion, QStringLiteral("A")).copias);
            bien = !r.Cancelado;
            break;
        }
        if (!bien)
            motivo = QStringLiteral("no se corresponde a la impresora fiscal habilitada en esta "
                                    "terminal.");
    } else {
        for (; !rst.Eof(); rst.MoveNext()) {
            const RutinasSarvel::CopiaComprobante copia =
                RutinasSarvel::DesarmoCopiaComprobante(rst.Texto(QStringLiteral("FUNCION")), letra);
            if (esFiscal(copia.impresora)) {
                bien = false;
                motivo = QStringLiteral("no puede ser una impresora fiscal.");
                break;
            }
        }
    }
    rst.Close();
    if (!bien)
        Dialogos::MsgBox(QStringLiteral("La impresora definida en la tabla de copias de "
                                        "comprobantes\r\n") +
                             motivo +
                             QStringLiteral("\r\n\r\nVerifique la tabla de copias de comprobantes "
                                            "o las impresoras\r\nhabilitadas para esta terminal."),
                         Dialogos::Icono::Critico, QStringLiteral("Impresoras"));
    return bien;
}

void GraboErrorFiscal(const QString &operacion, const QString &paquete, const QString &respuesta,
                      const QString &descripcion, const RegistroListado &r)
{
    const Bitacora::Identidad quien{
        Sistema::aplicacionActual().Version(), PerfilUsuario.left(8).trimmed(),
        RutinasBaseDatos::NombreComputadora(), RutinasBaseDatos::NombreUsuarioRed()};
    // One entry is a heading, four indented lines and an empty line that separates it from the
    // next.
    const QStringList lineas = {
        Bitacora::Cabecera(quien, QDateTime::currentDateTime()),
        QStringLiteral("       Operacion: ") + operacion + QStringLiteral(" Marca: ") + r.Marca +
            QStringLiteral(" Modelo: ") + r.Modelo + QStringLiteral(" Puerto: ") + r.Puerto +
            QStringLiteral(" CPI: ") + r.CPIFiscal,
        QStringLiteral("       Comando: ") + paquete.trimmed(),
        QStringLiteral("       Error: ") + respuesta.trimmed(),
        QStringLiteral("       Descripcion: ") + descripcion.trimmed(),
        QString(),
    };
    Bitacora::Agrego(DirectorioEmpresaActual + ConstantesInicio::ArchivoLog, lineas);
}

} // namespace FISCAL
