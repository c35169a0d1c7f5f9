#include "DepuracionCtaCte.h"

#include "Auditoria.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <vector>

namespace DepuracionCtaCte {

namespace {

// The names of one side's tables and columns.
struct Lado
{
    const char *ledger, *parte, *fecha, *comprobantes;
    // The tables whose rows belong to a voucher, in the order they are purged, with the status
    // each shows and the title of its failure.
    struct Detalle
    {
        const char *tabla, *estado, *titulo;
    };
    std::vector<Detalle> detalles;
    const char *menu, *detalle, *evento;
};

const Lado &ladoDe(bool proveedores)
{
    static const Lado clientes{
        "CTACLI",
        "CLIENTE",
        "FECEMISION",
        "CTACLICOMP",
        {{"CTACLITASAS", "DEPURANDO TASAS", "Depuración Tasas"},
         {"CTACLIRETEN", "DEPURANDO RETENCIONES", "Depuración Retenciones"},
         {"CTACLIPERCEP", "DEPURANDO PERCEPCIONES", "Depuración Percepciones"}},
        "CC",
        "Depuracion Cta.Cte. Clientes",
        "3040205"};
    static const Lado proveedoresLado{
        "CTAPRO",
        "PROVEEDOR",
        "FECCONTAB",
        "CTAPROCOMP",
        {{"CTAPROTASAS", "DEPURANDO TASAS", "Depuración Tasas"},
         {"IMPUTAC", "DEPURANDO IMPUTACIONES", "Depuración Imputaciones"},
         {"CTAPROPERCEP", "DEPURANDO PERCEPCIONES", "Depuración Percepciones"}},
        "CP",
        "Depuracion Cta.Cte. Proveedores",
        "5020205"};
    return proveedores ? proveedoresLado : clientes;
}

struct Cabeza
{
    QString parte, cabeza, codigo, moneda, xfiller;
    double saldoLocal = 0, saldoExtranjero = 0;
};

bool ConfirmoCancelacion()
{
    return Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el proceso ?\n\nSi "
                                           "cancela el proceso todas las actualizaciones se "
                                           "descartarán."),
                            Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// The heads settled by the database's rounding, read and held for the run's transaction.
bool LeoCabezas(const Lado &l, const Pedido &pedido, std::vector<Cabeza> &cabezas)
{
    const QString parte = QString::fromLatin1(l.parte);
    const QString d = QString::number(DatosGenerales.DecimalImporte);
    const QString saldada =
        pedido.control == Control::AmbasMonedas
            ? QStringLiteral(" AND ROUND(SALDOML,") + d +
                  QStringLiteral(") = 0 AND ROUND(SALDOME,2) = 0")
            : QStringLiteral(" AND ((MONEDAORIG='L' AND ROUND(SALDOML,") + d +
                  QStringLiteral(") = 0) OR (MONEDAORIG='E' AND ROUND(SALDOME,2) = 0))");
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT ") + parte +
            QStringLiteral(",CABEZA,CODCABEZA,MONEDAORIG,SALDOML,SALDOME,XFILLER FROM ") +
            QString::fromLatin1(l.ledger) + QStringLiteral(" WHERE ") +
            QString::fromLatin1(l.fecha) + QStringLiteral("<=? AND APLICADO='000000000000'") +
            saldada + QStringLiteral(" ORDER BY ") + parte + QStringLiteral(",CABEZA,CODCABEZA") +
            Dialecto::Bloqueando(ConexionGestion->TipoDeBase),
        {pedido.hasta}, 3, 3, *ConexionGestion);
    if (!rst.Abierto())
        return false;
    for (; !rst.Eof(); rst.MoveNext())
        cabezas.push_back(
            {rst.Texto(parte).trimmed(), rst.Texto(QStringLiteral("CABEZA")),
             rst.Texto(QStringLiteral("CODCABEZA")), rst.Texto(QStringLiteral("MONEDAORIG")),
             rst.Texto(QStringLiteral("XFILLER")).trimmed(),
             RutinasGenerales::RedondeoImportes(rst.Fields(QStringLiteral("SALDOML")).toDouble()),
             RutinasGenerales::RedondeoDosDecimales(
                 rst.Fields(QStringLiteral("SALDOME")).toDouble())});
    return true;
}

// A head settled as well by the company's rounding and with nothing dated after the purge date.
bool SeDepura(const Lado &l, const Cabeza &c, const QDate &hasta)
{
    if ((c.moneda == QLatin1String("L") && c.saldoLocal != 0) ||
        (c.moneda == QLatin1String("E") && c.saldoExtranjero != 0))
        return false;
    const QString parte = QString::fromLatin1(l.parte);
    Recordset rst;
    return RutinasBaseDatos::AbroRecordset(
               rst,
               QStringLiteral("SELECT ") + parte + QStringLiteral(" FROM ") +
                   QString::fromLatin1(l.ledger) + QStringLiteral(" WHERE ") + parte +
                   QStringLiteral("=? AND CABEZA=? AND CODCABEZA=? AND ") +
                   QString::fromLatin1(l.fecha) + QStringLiteral(">?"),
               {c.parte, c.cabeza, c.codigo, hasta}, 0, 0, *ConexionGestion) == 0;
}

} // namespace

QDate FechaLimite(bool proveedores)
{
    return proveedores ? DatosGenerales.PeriodoProveedores.AsientoHasta
                       : DatosGenerales.PeriodoClientes.AsientoHasta;
}

bool FechaAdmitida(bool proveedores, const QDate &hasta)
{
    const QDate limite = FechaLimite(proveedores);
    return limite.isValid() && hasta.isValid() && hasta <= limite;
}

bool Proceso(const Pedido &pedido, const Avance &avance)
{
    const Lado &l = ladoDe(pedido.proveedores);
    const auto estado = [&avance](const char *texto) {
        if (avance.estado)
            avance.estado(QString::fromLatin1(texto));
    };
    const QString hastaTexto = pedido.hasta.toString(QStringLiteral("dd/MM/yyyy"));
    const QString parte = QString::fromLatin1(l.parte);
    const QString ledger = QString::fromLatin1(l.ledger);

    // The run is written whole or not at all: on PostgreSQL its deletes need no savepoint each,
    // which would hold every other session of the server on the subtransactions' log while a
    // purge of thousands of heads goes.
    const clsConexion::Entera entera(*ConexionGestion);
    Transaccion transaccion(*ConexionGestion);
    bool bien = transaccion.Iniciada();
    if (bien)
        RutinasSarvel::GraboAuditoria(QString::fromLatin1(l.menu), QStringLiteral("D"), hastaTexto,
                                      QString::fromLatin1(l.detalle), ledger);
    // An order note is purged with its head while what is left of it stays within this share
    // of its amount.
    double parteNota = 0;
    const bool conNotas = pedido.proveedores && DatosGenerales.NMOD == QLatin1String("ZALK");
    if (conNotas) {
        const QString fila = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00140"));
        if (!fila.trimmed().isEmpty())
            parteNota = RutinasGenerales::ConviertoNumeroPunto(fila.left(10)) / 100;
    }
    estado("ARMANDO RECORDSET DE CABEZAS");
    std::vector<Cabeza> cabezas;
    bien = bien && LeoCabezas(l, pedido, cabezas);
    for (const Cabeza &c : cabezas) {
        if (!bien)
            break;
        if (avance.cancelacionPedida && avance.cancelacionPedida() && ConfirmoCancelacion()) {
            bien = false;
            break;
        }
        estado("LEYENDO");
        if (avance.cabeza)
            avance.cabeza(c.parte, c.cabeza);
        estado("ARMANDO RECORDSET DE APLICADOS");
        if (!SeDepura(l, c, pedido.hasta))
            continue;
        estado("DEPURANDO MOVIMIENTOS");
        bien = RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("DELETE FROM ") + ledger + QStringLiteral(" WHERE ") + parte +
                QStringLiteral("=? AND CABEZA=? AND CODCABEZA=?"),
            {c.parte, c.cabeza, c.codigo}, *ConexionGestion,
            QStringLiteral("Depuración Cuenta Corriente"));
        if (bien && conNotas)
            bien = RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("DELETE FROM NOTAPEDIDO WHERE PROVEEDOR=? AND NUMERO=? AND "
                               "ROUND(SALDO,2)<=ROUND(IMPORTE * ?,2)"),
                {c.parte, c.xfiller, parteNota}, *ConexionGestion,
                QStringLiteral("Depuración Nota Pedido"));
    }
    // The vouchers no ledger row names any longer, but only those dated up to the purge date: a
    // later voucher without its head row is one still being entered, not one purged. No index
    // of the ledger leads by the columns a voucher is named by, and the run reads the ledger
    // whole anyway: the look-up is kept to one pass over each table, which a plan made on
    // statistics taken before the rows were loaded would turn into a pass over the ledger for
    // each voucher.
    if (bien) {
        estado("DEPURANDO COMPROBANTES");
        const QString comprobantes = QString::fromLatin1(l.comprobantes);
        const QString titulo = QStringLiteral("Depuración Comprobantes");
        const auto bucles = [&titulo](bool permitidos) {
            const QString s = Dialecto::BuclesAnidados(ConexionGestion->TipoDeBase, permitidos);
            return s.isEmpty() || RutinasBaseDatos::EjecutoSentencia(s, *ConexionGestion, titulo);
        };
        bien = bucles(false) &&
               RutinasBaseDatos::EjecutoSentencia(
                   QStringLiteral("DELETE FROM ") + comprobantes + QStringLiteral(" WHERE ") +
                       QString::fromLatin1(l.fecha) +
                       QStringLiteral("<=? AND NOT EXISTS (SELECT 1 FROM ") + ledger +
                       QStringLiteral(" WHERE ") + ledger + QLatin1Char('.') + parte +
                       QLatin1Char('=') + comprobantes + QLatin1Char('.') + parte +
                       QStringLiteral(" AND ") + ledger + QStringLiteral(".NROINTERNO=") +
                       comprobantes + QStringLiteral(".NROINTERNO AND ") + ledger +
                       QStringLiteral(".CODAPLICAD=") + comprobantes + QStringLiteral(".CODIGO)"),
                   {pedido.hasta}, *ConexionGestion, titulo) &&
               bucles(true);
        for (const Lado::Detalle &detalle : l.detalles) {
            if (!bien)
                break;
            estado(detalle.estado);
            const QString t = QString::fromLatin1(detalle.tabla);
            bien = RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("DELETE FROM ") + t +
                    QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM ") + comprobantes +
                    QStringLiteral(" WHERE ") + comprobantes + QLatin1Char('.') + parte +
                    QLatin1Char('=') + t + QLatin1Char('.') + parte + QStringLiteral(" AND ") +
                    comprobantes + QStringLiteral(".NROINTERNO=") + t +
                    QStringLiteral(".NROINTERNO AND ") + comprobantes + QStringLiteral(".CODIGO=") +
                    t + QStringLiteral(".CODIGO)"),
                {}, *ConexionGestion, QString::fromLatin1(detalle.titulo));
        }
    }
    if (bien)
        bien = transaccion.commit();
    else
        transaccion.rollback();
    // Told to whoever watches the purges only once it happened.
    if (bien)
        FRMMailWinsock::SendMail(QString::fromLatin1(l.evento),
                                 QStringLiteral("Hasta Fecha: ") + hastaTexto);
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado")
                          : QStringLiteral("Proceso Interrumpido"),
                     Dialogos::Icono::Exclamacion, kTitulo);
    return bien;
}

} // namespace DepuracionCtaCte
