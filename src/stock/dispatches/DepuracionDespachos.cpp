#include "DepuracionDespachos.h"

#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "ClsDespacho.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselStock.h"
#include "RutinasSarvelStock.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QStringList>
#include <QVariantList>

#include <optional>
#include <vector>

namespace DepuracionDespachos {

namespace {

constexpr int kLargoNumeroDespacho = 12;

QString desdeNumeroDespacho(const QString &desde)
{
    const QString d = desde.trimmed();
    return d.isEmpty() ? QString::fromLatin1(ClsDespacho::kSinDato) : d;
}

// The movement or stock row `x` of the dispatch row D: the same number, or none written in any
// of the ways the tables write it (the dispatch rows as zeros, the stock as "0", older items
// blank).
QString mismoNumero(const QString &x, const char *columna)
{
    const QString c = QLatin1String(columna);
    return QStringLiteral("(%1.%2=D.%2 OR (D.%2='000000000000' AND (%1.%2 IS NULL OR %1.%2='' "
                          "OR %1.%2='0')))")
        .arg(x, c);
}

QString mismoDespacho(const QString &x)
{
    return x + QStringLiteral(".ARTICULO=D.ARTICULO AND ") + mismoNumero(x, "DESPACHO") +
           QStringLiteral(" AND ") + mismoNumero(x, "PARTIDA");
}

QString condicionRangos(const Limites &l, QVariantList &valores)
{
    QString w = RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("D.ARTICULO"), l.desdeArticulo,
                                                 l.hastaArticulo, {}, valores);
    w += RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("D.DESPACHO"), l.desdeDespacho,
                                          l.hastaDespacho, w, valores);
    w += RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("D.PARTIDA"), l.desdePartida,
                                          l.hastaPartida, w, valores);
    return w;
}

// Read inside the transaction: the articles first, so that they can be taken before the rows
// to delete are chosen.
std::optional<QStringList> articulosDelRango(const Limites &l, clsConexion &cn)
{
    QVariantList valores;
    const QString w = condicionRangos(l, valores);
    const auto filas = RutinasBaseDatos::FilasEnGrabacion(
        QStringLiteral("SELECT DISTINCT D.ARTICULO FROM DESPACHO D") + w +
            QStringLiteral(" ORDER BY D.ARTICULO"),
        valores, cn, kTitulo);
    if (!filas)
        return std::nullopt;
    QStringList articulos;
    for (const QVariantMap &f : *filas)
        articulos << f.value(QStringLiteral("ARTICULO")).toString();
    return articulos;
}

// The rows to delete: the units of the items up to the date add up to nothing (no item at all
// is nothing too), no item after the date names them and no stock is left on them.
std::optional<std::vector<QVariantMap>> despachosEnCero(const Pedido &p, const Limites &l,
                                                        clsConexion &cn)
{
    QVariantList valores{p.fecha};
    QString sentencia =
        QStringLiteral("SELECT D.ARTICULO,D.DESPACHO,D.PARTIDA FROM DESPACHO D LEFT JOIN "
                       "ITITEMS I ON ") +
        mismoDespacho(QStringLiteral("I")) + QStringLiteral(" AND I.FECEMISION<=?");
    QString w = condicionRangos(l, valores);
    w += (w.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
         QStringLiteral("NOT EXISTS (SELECT 1 FROM ITITEMS P WHERE ") +
         mismoDespacho(QStringLiteral("P")) +
         QStringLiteral(" AND P.FECEMISION>?) AND COALESCE((SELECT SUM(S.UNIDADES) FROM STOCK S "
                        "WHERE ") +
         mismoDespacho(QStringLiteral("S")) + QStringLiteral("),0)=0");
    valores << p.fecha;
    sentencia += w + QStringLiteral(" GROUP BY D.ARTICULO,D.DESPACHO,D.PARTIDA HAVING "
                                    "(SUM(I.UNIDADES*I.SIGNO)=0 OR SUM(I.UNIDADES*I.SIGNO) IS "
                                    "NULL) ORDER BY D.ARTICULO,D.DESPACHO,D.PARTIDA");
    return RutinasBaseDatos::FilasEnGrabacion(sentencia, valores, cn, kTitulo);
}

} // namespace

Limites LimitesDe(const Pedido &p)
{
    return {p.desdeArticulo.trimmed(),
            RutinasSarvel::HastaArticulo(p.hastaArticulo.trimmed()),
            desdeNumeroDespacho(p.desdeDespacho),
            RutinasSarvel::HastaConZetas(p.hastaDespacho.trimmed(), kLargoNumeroDespacho),
            desdeNumeroDespacho(p.desdePartida),
            RutinasSarvel::HastaConZetas(p.hastaPartida.trimmed(), kLargoNumeroDespacho)};
}

QString TextoAviso(const Pedido &p)
{
    const Limites l = LimitesDe(p);
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Desde Artículo: ") + l.desdeArticulo + crlf +
           QStringLiteral("Hasta Artículo: ") + l.hastaArticulo + crlf +
           QStringLiteral("Desde Despacho: ") + l.desdeDespacho + crlf +
           QStringLiteral("Hasta Despacho: ") + l.hastaDespacho + crlf +
           QStringLiteral("Desde Partida: ") + l.desdePartida + crlf +
           QStringLiteral("Hasta Partida: ") + l.hastaPartida + crlf + QStringLiteral("A Fecha: ") +
           p.fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

bool DepuroDespachos(const Pedido &p, const Avance &avance, int *depurados)
{
    clsConexion &cn = Gestion();
    const auto muestro = [&avance](const QString &a, const QString &d, const QString &l) {
        if (avance.muestro)
            avance.muestro(a, d, l);
    };
    muestro({}, {}, {});
    const Limites l = LimitesDe(p);
    int borrados = 0;
    // Written whole or not at all: on PostgreSQL its deletes need no savepoint each, which would
    // hold every other session of the server on the subtransactions' log while a long purge goes.
    const clsConexion::Entera entera(cn);
    Transaccion transaccion(cn);
    bool bien = transaccion.Iniciada();
    std::optional<std::vector<QVariantMap>> filas;
    if (bien) {
        const std::optional<QStringList> articulos = articulosDelRango(l, cn);
        bien = articulos.has_value() &&
               RutinasDorsel::BloqueoArticulosDistintos(*articulos, cn, kTitulo);
    }
    if (bien) {
        filas = despachosEnCero(p, l, cn);
        bien = filas.has_value();
    }
    if (bien && !filas->empty())
        RutinasSarvel::GraboAuditoria(QStringLiteral("DS"), QStringLiteral("D"),
                                      l.desdeArticulo + QStringLiteral(" - ") + l.hastaArticulo,
                                      QStringLiteral("Depuracion Despachos"),
                                      QStringLiteral("DESPACHO"));
    for (std::size_t i = 0; bien && i < filas->size(); ++i) {
        // A cancel stops the run after the row in process, without asking.
        if (avance.cancelacionPedida && avance.cancelacionPedida()) {
            bien = false;
            break;
        }
        const QVariantMap &f = (*filas)[i];
        const QString articulo = f.value(QStringLiteral("ARTICULO")).toString();
        const QString despacho = f.value(QStringLiteral("DESPACHO")).toString();
        const QString partida = f.value(QStringLiteral("PARTIDA")).toString();
        muestro(articulo.trimmed(), despacho.trimmed(), partida.trimmed());
        bien = RutinasBaseDatos::EjecutoSentencia(
            cn.DeleteFrom +
                QStringLiteral(" DESPACHO WHERE ARTICULO = ? AND DESPACHO = ? AND PARTIDA = ?"),
            {articulo, despacho, partida}, cn, QStringLiteral("Depuración Despachos"));
        if (bien)
            ++borrados;
    }
    bien = bien && transaccion.commit();
    if (!bien)
        transaccion.rollback();
    if (bien)
        AvisosDeEventos::Aviso(QStringLiteral("2020105"), TextoAviso(p));
    muestro({}, {}, {});
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado")
                          : QStringLiteral("Proceso Interrumpido"),
                     Dialogos::Icono::Informacion, kTitulo);
    if (depurados != nullptr)
        *depurados = bien ? borrados : 0;
    return bien;
}

} // namespace DepuracionDespachos
