#include "ProcesoFacturasCredito.h"

#include "Conexiones.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace ProcesoFacturasCredito {

namespace {

bool Confirmo(const QString &texto, Dialogos::Icono icono, const QString &titulo)
{
    return Dialogos::MsgBox(texto, icono, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

void Aviso(const QString &texto)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, kTitulo);
}

// Every statement in one transaction: all of them or none.
bool EnTransaccion(const std::vector<std::pair<QString, QVariantList>> &sentencias,
                   const QString &titulo)
{
    Transaccion transaccion(*ConexionGestion);
    if (!transaccion.Iniciada())
        return false;
    for (const auto &[sentencia, valores] : sentencias)
        if (!RutinasBaseDatos::EjecutoSentencia(sentencia, valores, *ConexionGestion, titulo))
            return false;
    return transaccion.commit();
}

const QString kAnulo = QStringLiteral("UPDATE FACCRED SET ESTADO='ANULADA' WHERE CLIENTE=? AND ");
const QString kTituloAnulacion = QStringLiteral("Anular Facturas de Crédito");

QString DeLaFactura(const Fila &f)
{
    return QStringLiteral(" correspondientes a la Factura ") + f.factura +
           QStringLiteral(" del Cliente ") + f.razonSocial + QLatin1Char('.');
}

int Cuenta(const QString &sentencia, const QVariantList &valores)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, 0, 0, *ConexionGestion);
    return rst.Abierto() && !rst.Eof() ? rst.Fields(0).toInt() : 0;
}

} // namespace

Condicion CondicionDe(const Rango &rango)
{
    Condicion c;
    c.texto = RutinasBaseDatos::ArmoRangoWhere(
        QStringLiteral("CLIENTE"), rango.clienteDesde.trimmed(),
        QString(rango.clienteHasta.trimmed() + QStringLiteral("zzzzzzz")).left(7), {}, c.valores);
    for (const auto &[fecha, operador] : {std::pair{rango.desde, ">=?"}, {rango.hasta, "<=?"}}) {
        if (!fecha.isValid())
            continue;
        c.texto += (c.texto.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                   QStringLiteral("FECEMISION") + QLatin1String(operador);
        c.valores << fecha;
    }
    return c;
}

bool AnuloSeleccionadas(const std::vector<Fila> &elegidas)
{
    if (elegidas.empty()) {
        Aviso(QStringLiteral("No se ha seleccionado ningúna Factura de Crédito."));
        return false;
    }
    if (!Confirmo(QStringLiteral("Está seguro que desea Anular las Facturas de Crédito "
                                 "Seleccionadas."),
                  Dialogos::Icono::Pregunta, kTitulo))
        return false;
    std::vector<std::pair<QString, QVariantList>> sentencias;
    for (const Fila &f : elegidas)
        sentencias.push_back(
            {kAnulo + QStringLiteral("NUMERO=?"), {f.cliente.trimmed(), f.numero.trimmed()}});
    return EnTransaccion(sentencias, kTituloAnulacion);
}

bool AnuloPorFactura(const std::vector<Fila> &elegidas)
{
    if (elegidas.empty()) {
        Aviso(QStringLiteral("No se ha seleccionado ningúna Factura."));
        return false;
    }
    if (elegidas.size() > 1) {
        Aviso(QStringLiteral("Se ha seleccionado mas de una Factura para Anular, seleccione sólo "
                             "una."));
        return false;
    }
    const Fila &f = elegidas.front();
    if (!Confirmo(QStringLiteral("Está seguro que desea Anular las Facturas de Crédito") +
                      DeLaFactura(f),
                  Dialogos::Icono::Pregunta, kTitulo))
        return false;
    return EnTransaccion({{kAnulo + QStringLiteral("FACTURA=? AND CODFACTURA=?"),
                           {f.cliente.trimmed(), f.factura.trimmed(), f.codFactura.trimmed()}}},
                         kTituloAnulacion);
}

bool Depuro(const Rango &leido)
{
    const Condicion c = CondicionDe(leido);
    const int todas = Cuenta(QStringLiteral("SELECT COUNT(*) FROM FACCRED") + c.texto, c.valores);
    const int vivas =
        Cuenta(QStringLiteral("SELECT COUNT(*) FROM FACCRED") + c.texto +
                   (c.texto.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                   QStringLiteral("ESTADO IN ('EMITIDA','FIRMADA')"),
               c.valores);
    // The user is told what goes before the answer: a purge cannot be undone, and credit
    // invoices still issued or signed are ones that can yet be collected.
    if (!Confirmo(QStringLiteral("Está seguro que desea depurar las Facturas de Crédito "
                                 "seleccionadas en el rango Desde/Hasta Cliente y Desde/Hasta "
                                 "Fecha, si ejecuta el proceso de depuración no podrá emitir "
                                 "los listados correspondientes ya que la información será "
                                 "eliminada de la base de datos.\n\nSe depurarán ") +
                      QString::number(todas) + QStringLiteral(" Facturas de Crédito, ") +
                      QString::number(vivas) +
                      QStringLiteral(" de ellas todavía EMITIDAS o FIRMADAS."),
                  Dialogos::Icono::Informacion, QStringLiteral("Depurar ") + kTitulo))
        return false;
    const bool bien = EnTransaccion(
        {{ConexionGestion->DeleteFrom + QStringLiteral(" FACCRED") + c.texto, c.valores}},
        kTituloDepuracion);
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado")
                          : QStringLiteral("Proceso Interrumpido"),
                     Dialogos::Icono::Exclamacion, kTituloDepuracion);
    return bien;
}

} // namespace ProcesoFacturasCredito
