#include "ClsStock.h"

#include "ClsItitems.h"
#include "DescripcionTabla.h"
#include "Dialecto.h"
#include "clsConexion.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

const QString kTituloStock = QStringLiteral("Actualizando Stock");
const QString kCondicion =
    QStringLiteral(" WHERE ARTICULO = ? AND DEPOSITO = ? AND DESPACHO = ? AND PARTIDA = ?");
const QString kConflicto = QStringLiteral(" ON CONFLICT (ARTICULO,DEPOSITO,DESPACHO,PARTIDA)");

std::vector<Campo> camposStock()
{
    std::vector<Campo> c{{QStringLiteral("ARTICULO"), T::Texto, 20, true},
                         {QStringLiteral("DEPOSITO"), T::Texto, 2, true},
                         {QStringLiteral("DESPACHO"), T::Texto, 12, true},
                         {QStringLiteral("PARTIDA"), T::Texto, 12, true},
                         {QStringLiteral("UNIDADES"), T::Doble},
                         {QStringLiteral("BULTOS"), T::Doble}};
    DescripcionTabla::AgregoNumerados(c, "TALLE", 0, 14, 2, T::Doble);
    for (std::size_t i = 6; i < c.size(); ++i)
        c[i].porTalle = true;
    return c;
}

QString talle(int n)
{
    return QStringLiteral("TALLE") + QString::number(n).rightJustified(2, QLatin1Char('0'));
}

QVariantList valoresDeClave(const QStringList &clave)
{
    QVariantList v;
    for (const QString &parte : clave)
        v << parte;
    return v;
}

// The statements of a stock movement, made once for each number of decimals (the company's)
// and each way of keeping sizes.
struct SentenciasStock
{
    QString actualizacion;
    QString insercion;
    // The insert that becomes the update when the row is there, for engines that say so: one
    // statement whose count nobody waits for (the key, the quantities, then the quantities again).
    QString insercionOSuma;
    QString limpieza; // after the connection's DELETE FROM
};

const SentenciasStock &sentenciasStock(qint16 decimales, bool talles)
{
    static std::mutex cerrojo;
    static std::map<std::pair<qint16, bool>, SentenciasStock> hechas;
    const std::lock_guard<std::mutex> tomado(cerrojo);
    if (const auto hallada = hechas.find({decimales, talles}); hallada != hechas.end())
        return hallada->second;
    // Sizes are the installation's data only while it works with them: otherwise no statement
    // names them.
    const int cantidadTalles = talles ? 15 : 0;
    // The decimals are the company's own number, never outside input.
    const QString d = QString::number(decimales);
    // Each quantity set to its sum with the value bound, the row's columns named after
    // `tabla` (an upsert's update must tell them from the row it meant to insert).
    const auto sumas = [&](const QString &tabla) {
        QStringList s{QStringLiteral("UNIDADES = ROUND(") + tabla +
                          QStringLiteral("UNIDADES + ?, ") + d + QLatin1Char(')'),
                      QStringLiteral("BULTOS = ROUND(") + tabla + QStringLiteral("BULTOS + ?, ") +
                          d + QLatin1Char(')')};
        // A size column of a row written before sizes were kept is empty: it counts as 0 (no
        // comma inside the ROUND, which the dialect rewrites up to its first one).
        for (int n = 0; n < cantidadTalles; ++n)
            s << talle(n) + QStringLiteral(" = ROUND((CASE WHEN ") + tabla + talle(n) +
                     QStringLiteral(" IS NULL THEN 0 ELSE ") + tabla + talle(n) +
                     QStringLiteral(" END) + ?, ") + d + QLatin1Char(')');
        return s.join(QStringLiteral(", "));
    };
    QStringList columnas{QStringLiteral("ARTICULO"), QStringLiteral("DEPOSITO"),
                         QStringLiteral("DESPACHO"), QStringLiteral("PARTIDA"),
                         QStringLiteral("UNIDADES"), QStringLiteral("BULTOS")};
    for (int n = 0; n < cantidadTalles; ++n)
        columnas << talle(n);
    // A row is kept while it holds anything: with sizes, a quantity left in one size keeps it.
    QString limpieza =
        QStringLiteral(" STOCK") + kCondicion + QStringLiteral(" AND UNIDADES = 0 AND BULTOS = 0");
    for (int n = 0; n < cantidadTalles; ++n)
        limpieza += QStringLiteral(" AND COALESCE(") + talle(n) + QStringLiteral(", 0) = 0");
    const QString insercion =
        QStringLiteral("INSERT INTO STOCK (") + columnas.join(QLatin1Char(',')) +
        QStringLiteral(") VALUES (") +
        QStringList(columnas.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
    SentenciasStock s{QStringLiteral("UPDATE STOCK SET ") + sumas({}) + kCondicion, insercion,
                      insercion + kConflicto + QStringLiteral(" DO UPDATE SET ") +
                          sumas(QStringLiteral("STOCK.")),
                      limpieza};
    return hechas.emplace(std::pair{decimales, talles}, std::move(s)).first->second;
}

} // namespace

ClsStock::ClsStock()
    : FilaDeposito(QStringLiteral("STOCK"), QStringLiteral("Stock"),
                   DescripcionTabla::Compartidas<camposStock>())
{
}

Esquema::Tabla ClsStock::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("STOCK"), camposStock(), false);
}

QStringList ClsStock::ClaveDe(const ClsItitems &item)
{
    const auto oCero = [](const QString &t) {
        const QString s = t.trimmed();
        return s.isEmpty() ? QStringLiteral("0") : s;
    };
    return {item.ARTICULO().trimmed(), item.REGISTRO().trimmed(), oCero(item.DESPACHO()),
            oCero(item.PARTIDA())};
}

bool ClsStock::Leer(const QString &IDArticulo, const QString &IDDeposito, const QString &IDDespacho,
                    const QString &IDPartida, bool MensajeInexistente, const QString &Sentencia)
{
    return LeerPorClave({IDArticulo, IDDeposito, IDDespacho, IDPartida}, MensajeInexistente,
                        Sentencia);
}

bool ClsStock::ActualizarStock(const QString &opcion, const ClsItitems &item, qint16 decimales)
{
    const int signo = opcion == QLatin1String("A") ? item.SIGNO() : -item.SIGNO();
    if (signo == 0)
        return true;
    const bool talles = ConexionActiva()->Talle;
    const int cantidadTalles = talles ? 15 : 0;
    const QVariantList clave = valoresDeClave(ClaveDe(item));
    QVariantList cantidades{signo * item.UNIDADES(), signo * item.PIEZAS()};
    for (int n = 0; n < cantidadTalles; ++n)
        cantidades << signo * item.CANTALLE(n);

    const SentenciasStock &sentencias = sentenciasStock(decimales, talles);
    const QString motor = Dialecto::Motor(ConexionActiva()->TipoDeBase);
    if (motor == QLatin1String("POSTGRESQL") || motor == QLatin1String("SQLITE")) {
        // The engine inserts the row or adds to the one there (another workstation's insert
        // meanwhile is waited for and added to), so no count is waited for: on PostgreSQL the
        // write travels with the next statement.
        if (!ejecuto(sentencias.insercionOSuma, clave + cantidades + cantidades, kTituloStock))
            return false;
    } else {
        const QVariantList valoresActualizacion = cantidades + clave;
        qint32 afectadas = 0;
        if (!ejecuto(sentencias.actualizacion, valoresActualizacion, kTituloStock, &afectadas))
            return false;
        // No row, or one that another workstation's clean-up deleted since: the quantities go
        // in as the item gives them.
        if (afectadas == 0 && !ejecuto(sentencias.insercion, clave + cantidades, kTituloStock))
            return false;
    }
    return ejecuto(ConexionActiva()->DeleteFrom + sentencias.limpieza, clave, kTituloStock);
}
