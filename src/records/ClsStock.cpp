#include "ClsStock.h"

#include "ClsItitems.h"
#include "DescripcionTabla.h"
#include "Dialecto.h"
#include "clsConexion.h"

#include <map>
#include <mutex>

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

const QString kTituloStock = QStringLiteral("Actualizando Stock");
const QString kCondicion =
    QStringLiteral(" WHERE ARTICULO = ? AND DEPOSITO = ? AND DESPACHO = ? AND PARTIDA = ?");

std::vector<Campo> camposStock()
{
    std::vector<Campo> c{{QStringLiteral("ARTICULO"), T::Texto, 20, true},
                         {QStringLiteral("DEPOSITO"), T::Texto, 2, true},
                         {QStringLiteral("DESPACHO"), T::Texto, 12, true},
                         {QStringLiteral("PARTIDA"), T::Texto, 12, true},
                         {QStringLiteral("UNIDADES"), T::Doble},
                         {QStringLiteral("BULTOS"), T::Doble}};
    DescripcionTabla::AgregoNumerados(c, "TALLE", 0, 14, 2, T::Doble);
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

// A posting makes one record per item: the columns are worked out once.
const std::vector<RegistroBase::Columna> &columnasStock()
{
    static const std::vector<RegistroBase::Columna> columnas =
        DescripcionTabla::Columnas(camposStock());
    return columnas;
}

// The statements of a stock movement, made once for each number of decimals (the company's).
struct SentenciasStock
{
    QString actualizacion;
    QString insercion;
};

const SentenciasStock &sentenciasStock(qint16 decimales)
{
    static std::mutex cerrojo;
    static std::map<qint16, SentenciasStock> hechas;
    const std::lock_guard<std::mutex> tomado(cerrojo);
    if (const auto hallada = hechas.find(decimales); hallada != hechas.end())
        return hallada->second;
    // The decimals are the company's own number, never outside input.
    const QString d = QString::number(decimales);
    QStringList sumas{QStringLiteral("UNIDADES = ROUND(UNIDADES + ?, ") + d + QLatin1Char(')'),
                      QStringLiteral("BULTOS = ROUND(BULTOS + ?, ") + d + QLatin1Char(')')};
    for (int n = 0; n < 15; ++n)
        sumas << talle(n) + QStringLiteral(" = ROUND(") + talle(n) + QStringLiteral(" + ?, ") + d +
                     QLatin1Char(')');
    QStringList columnas{QStringLiteral("ARTICULO"), QStringLiteral("DEPOSITO"),
                         QStringLiteral("DESPACHO"), QStringLiteral("PARTIDA"),
                         QStringLiteral("UNIDADES"), QStringLiteral("BULTOS")};
    QStringList marcas{QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?"),
                       QStringLiteral("?")};
    for (int n = 0; n < 15; ++n)
        columnas << talle(n);
    for (int n = 0; n < 17; ++n)
        marcas << QStringLiteral("ROUND(?, ") + d + QLatin1Char(')');
    SentenciasStock s{
        QStringLiteral("UPDATE STOCK SET ") + sumas.join(QStringLiteral(", ")) + kCondicion,
        QStringLiteral("INSERT INTO STOCK (") + columnas.join(QLatin1Char(',')) +
            QStringLiteral(") VALUES (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')')};
    return hechas.emplace(decimales, std::move(s)).first->second;
}

} // namespace

ClsStock::ClsStock()
    : RegistroBase(QStringLiteral("STOCK"), QStringLiteral("Stock"), columnasStock())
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

bool ClsStock::ActualizarStock(const QString &opcion, const ClsItitems &item, qint16 decimales)
{
    const int signo = opcion == QLatin1String("A") ? item.SIGNO() : -item.SIGNO();
    if (signo == 0)
        return true;
    const QStringList clave = ClaveDe(item);
    QVariantList cantidades{signo * item.UNIDADES(), signo * item.PIEZAS()};
    for (int n = 0; n < 15; ++n)
        cantidades << signo * item.CANTALLE(n);

    const SentenciasStock &sentencias = sentenciasStock(decimales);
    const QString &actualizacion = sentencias.actualizacion;
    const QVariantList valoresActualizacion = cantidades + valoresDeClave(clave);

    qint32 afectadas = 0;
    if (!ejecuto(actualizacion, valoresActualizacion, kTituloStock, &afectadas))
        return false;
    if (afectadas == 0) {
        QString insercion = sentencias.insercion;
        // Where the engine can say so, a row that another workstation inserted meanwhile is
        // left to the update below instead of failing the posting.
        const QString motor = Dialecto::Motor(ConexionActiva()->TipoDeBase);
        const bool conConflicto =
            motor == QLatin1String("POSTGRESQL") || motor == QLatin1String("SQLITE");
        if (conConflicto)
            insercion += QStringLiteral(" ON CONFLICT (ARTICULO,DEPOSITO,DESPACHO,PARTIDA) "
                                        "DO NOTHING");
        qint32 insertadas = 0;
        if (!ejecuto(insercion, valoresDeClave(clave) + cantidades, kTituloStock, &insertadas))
            return false;
        if (conConflicto && insertadas == 0 &&
            !ejecuto(actualizacion, valoresActualizacion, kTituloStock))
            return false;
    }
    return ejecuto(ConexionActiva()->DeleteFrom + QStringLiteral(" STOCK") + kCondicion +
                       QStringLiteral(" AND UNIDADES = 0 AND BULTOS = 0"),
                   valoresDeClave(clave), kTituloStock);
}
