#include "FilasImportadas.h"

#include "ActualizacionArticulos.h"
#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "Dialecto.h"
#include "PasoExportacion.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselStock.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QHash>
#include <QStringList>

#include <vector>

namespace Consolidador {

bool LeoDelArchivo(const QString &consulta, const QVariantList &valores,
                   const std::function<bool(const Recordset &)> &uso)
{
    clsConexion &cn = *ConexionTemporaria;
    Recordset rst;
    if (!cn.OpenRecordset(consulta, valores, rst, 1, 2, QStringLiteral("Temporaria")) && cn.Fallo())
        return false;
    bool sigo = true;
    for (; sigo && !rst.Eof(); rst.MoveNext())
        sigo = uso(rst);
    cn.CloseRecordset(rst);
    return true;
}

bool HayEnEmpresa(const QString &consulta, const QVariantList &valores, const QString &titulo,
                  bool &hay)
{
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    if (!cn.OpenRecordset(consulta, valores, rst, 1, 2, titulo) && cn.Fallo())
        return false;
    hay = !rst.Eof();
    cn.CloseRecordset(rst);
    return true;
}

namespace {

// Where each field of the rows read lands among the company table's columns (-1 where the table
// has none of its name): the same for every row of a table, found again only when the rows'
// fields or the table's columns are not those it was found for. Asking the table for each
// field by name, row after row, cost nearly as much as saving the row.
const std::vector<int> &PosicionesEn(const QString &tabla, const Recordset &fila,
                                     const Recordset &destino)
{
    struct Posiciones
    {
        QStringList origen;
        QStringList destino;
        std::vector<int> enDestino;
    };
    static QHash<QString, Posiciones> porTabla;
    Posiciones &p = porTabla[tabla];
    const auto mismos = [](const QStringList &nombres, const Recordset &r) {
        if (nombres.size() != r.FieldCount())
            return false;
        for (int i = 0; i < r.FieldCount(); ++i)
            if (nombres[i] != r.FieldName(i))
                return false;
        return true;
    };
    if (!mismos(p.origen, fila) || !mismos(p.destino, destino)) {
        p.origen.clear();
        p.destino.clear();
        p.enDestino.clear();
        for (int i = 0; i < fila.FieldCount(); ++i) {
            p.origen << fila.FieldName(i);
            p.enDestino.push_back(destino.Indice(p.origen.constLast()));
        }
        for (int i = 0; i < destino.FieldCount(); ++i)
            p.destino << destino.FieldName(i);
    }
    return p.enDestino;
}

} // namespace

QString EscriboEnEmpresa(const QString &tabla, const QString &titulo, const Recordset &fila,
                         const std::function<void(Recordset &)> &ajusto, const QString &condicion,
                         const QVariantList &valores,
                         const std::function<void(const Recordset &)> &escrito)
{
    clsConexion &cn = *ConexionGestion;
    Recordset destino;
    if (!cn.OpenRecordset(QStringLiteral("SELECT * FROM ") + tabla +
                              (condicion.isEmpty() ? QStringLiteral(" WHERE 1=2") : condicion),
                          valores, destino, 2, 0, titulo) &&
        cn.Fallo())
        return QStringLiteral("!");
    if (destino.Eof())
        destino.AddNew();
    QString motivo = EscrituraImportada::TextoDemasiadoAncho(tabla, fila, destino);
    const std::vector<int> &posiciones = PosicionesEn(tabla, fila, destino);
    for (int i = 0; motivo.isEmpty() && i < fila.FieldCount(); ++i)
        if (posiciones[i] >= 0 && !destino.setField(posiciones[i], fila.Fields(i)))
            motivo = fila.FieldName(i).toUpper() + QStringLiteral(" rechazado");
    if (motivo.isEmpty()) {
        if (ajusto)
            ajusto(destino);
        QString tituloGrabacion = titulo;
        if (!RutinasBaseDatos::GraboRecordset(destino, false, tituloGrabacion, cn))
            motivo = QStringLiteral("!");
        else if (escrito)
            escrito(destino);
    } else {
        destino.CancelUpdate();
    }
    cn.CloseRecordset(destino);
    return motivo;
}

bool Escrito(const QString &motivo, QString &nota, bool &fallo)
{
    fallo = motivo == QLatin1String("!");
    if (!fallo && !motivo.isEmpty())
        nota = QStringLiteral("No grabado: ") + motivo;
    return motivo.isEmpty();
}

QString
ImportoDocumento(const QString &titulo, bool &agregado, bool &detengo,
                 const std::function<bool(Transaccion &, QString &nota, bool &agregado)> &documento)
{
    clsConexion &cn = *ConexionGestion;
    QString nota;
    const bool grabado = GraboConReintento(cn, titulo, [&] {
        nota.clear();
        agregado = false;
        // The document is written whole or not at all: on PostgreSQL its rows need no
        // savepoint each, which past a few dozen would hold the server's other sessions on the
        // subtransactions' log, and its writes travel together to the next read.
        const clsConexion::Entera entera(cn);
        Transaccion transaccion(cn);
        return transaccion.Iniciada() && documento(transaccion, nota, agregado);
    });
    if (grabado)
        return nota;
    // Declined after its failure: nothing of the document stays and the run stops here.
    agregado = false;
    detengo = true;
    return QStringLiteral("No grabado: ") + cn.ErrDescription();
}

bool BloqueoArticulosDelArchivo(const QString &consulta, const QVariantList &valores,
                                const QString &titulo)
{
    // An engine whose transaction holds the whole database locks no rows: the file's items are
    // not even read for it.
    if (Dialecto::Bloqueando(ConexionGestion->TipoDeBase).isEmpty())
        return true;
    QStringList articulos;
    return LeoDelArchivo(consulta, valores,
                         [&articulos](const Recordset &r) {
                             articulos << r.Texto(QStringLiteral("ARTICULO"));
                             return true;
                         }) &&
           RutinasDorsel::BloqueoArticulosDeStock(articulos, *ConexionGestion, titulo);
}

} // namespace Consolidador
