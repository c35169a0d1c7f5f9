/*
 * Lays out, reads and updates the item rows of import orders as one flat list of columns addressed
 * by position. The accessors depend on the sequence built by camposOiitems: three version columns,
 * ITEM at 3, the three size blocks from 10, 25 and 40, and the other columns from 55. The insert
 * follows a second order computed from the same list, so its sequence can differ without moving a
 * position. Receptions taken back skip the loaded fields and are subtracted in the table itself.
 */
#include "ClsOiitems.h"

#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <stdexcept>

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

// The number is padded to two digits, so size 7 gives TALLE07 and size 12 gives TALLE12. The
// column list, the insert order and the reception update must agree on these names, so they all
// take them from here.
QString columnaTalle(const char *base, int n)
{
    return QString::fromLatin1(base) + QString::number(n).rightJustified(2, u'0');
}

// In the order of the audit text: the sizes kind by kind after the packages ordered.
std::vector<Campo> camposOiitems()
{
    std::vector<Campo> campos = RegistroOrdenImportacion::CamposDeVersion();
    const auto texto = [&campos](const char *nombre, int largo, bool clave = false) {
        campos.push_back({.nombre = QString::fromLatin1(nombre), .largo = largo, .clave = clave});
    };
    const auto otro = [&campos](const QString &nombre, T tipo) {
        campos.push_back({.nombre = nombre, .tipo = tipo});
    };
    // Numbered in 3 digits; as wide as the companies made before keep it.
    texto("ITEM", 4, true);
    texto("ARTICULO", 20);
    texto("DESCART", 50);
    texto("PRESENTA", 2);
    for (const char *nombre : {"PRECIO", "CANTIDAD", "BULTOS"})
        otro(QString::fromLatin1(nombre), T::Doble);
    // Each kind fills a whole block before the next begins: TALLE01 lands at 10, CANTRECT01 at 25
    // and CANTARECT01 at 40, the values of kPedidas, kRecibidas and kARecibir.
    for (const char *base : {"TALLE", "CANTRECT", "CANTARECT"})
        for (int n = 1; n <= ClsOiitems::kTalles; ++n)
            otro(columnaTalle(base, n), T::Doble);
    for (const char *nombre : {"TOTAL", "CALCULADO", "INGRESADO"})
        otro(QString::fromLatin1(nombre), T::Doble);
    texto("POSICION", 15);
    for (int n = 2; n <= 5; ++n)
        otro(QStringLiteral("VALORATR") + QString::number(n), T::Doble);
    texto("OBSERVACIONES", 30);
    otro(QStringLiteral("DERECHOS"), T::Simple);
    otro(QStringLiteral("ESTADISTICAS"), T::Simple);
    for (const char *nombre : {"CANTREC", "BULTREC", "CANTAREC", "BULTAREC"})
        otro(QString::fromLatin1(nombre), T::Doble);
    texto("PROVEEDOR", 7);
    texto("ORDENCPRA", 12);
    return campos;
}

// The insert's order: the single columns, then the sizes size by size, ordered, received and
// to receive.
QStringList ordenDeInsercionOiitems()
{
    QStringList orden;
    // The prefixes end in T, so the totals CANTREC and CANTAREC do not match and stay among the
    // single columns.
    for (const Campo &c : camposOiitems())
        if (!c.nombre.startsWith(QLatin1String("TALLE")) &&
            !c.nombre.startsWith(QLatin1String("CANTRECT")) &&
            !c.nombre.startsWith(QLatin1String("CANTARECT")))
            orden << c.nombre;
    for (int n = 1; n <= ClsOiitems::kTalles; ++n)
        for (const char *base : {"TALLE", "CANTRECT", "CANTARECT"})
            orden << columnaTalle(base, n);
    return orden;
}

// Checked before a position is computed, since size 16 of the ordered block would give 10 + 16 - 1
// = 25, which is CANTRECT01.
int enRango(int n, int desde, int hasta)
{
    if (n < desde || n > hasta)
        throw std::out_of_range("número fuera de rango");
    return n;
}

} // namespace

ClsOiitems::ClsOiitems()
    : LineaOrdenImportacion(QStringLiteral("OIITEMS"), QStringLiteral("Items"),
                            QStringLiteral("Item"), DescripcionTabla::Compartidas<camposOiitems>())
{
    static const QStringList orden = ordenDeInsercionOiitems();
    setOrdenDeInsercion(orden);
}

Esquema::Tabla ClsOiitems::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("OIITEMS"), camposOiitems(), false);
}

double ClsOiitems::deTalle(int primera, int talle) const
{
    return numeroDe(primera + enRango(talle, 1, kTalles) - 1);
}

void ClsOiitems::aTalle(int primera, int talle, double v)
{
    asigno(primera + enRango(talle, 1, kTalles) - 1, v);
}

double ClsOiitems::VALORATR(int n) const
{
    // VALORATR2 follows POSICION at 58, so number 2 gives 59 and number 5 gives 62.
    return numeroDe(57 + enRango(n, 2, 5));
}

void ClsOiitems::setVALORATR(int n, double v)
{
    asigno(57 + enRango(n, 2, 5), v);
}

bool ClsOiitems::DescuentoRecibido(clsConexion &cn, const QStringList &clave, const Devuelto &d,
                                   int decimalesBultos, int decimalesCantidades)
{
    QStringList partes;
    QVariantList valores;
    // An empty vector leaves just the two totals to update, and entries past the fifteenth are
    // ignored.
    for (int n = 1; n <= static_cast<int>(d.talles.size()) && n <= kTalles; ++n) {
        partes << QStringLiteral("%1=ROUND(%1-?,%2)")
                      .arg(columnaTalle("CANTRECT", n))
                      .arg(decimalesCantidades);
        valores << d.talles[static_cast<std::size_t>(n - 1)];
    }
    partes << QStringLiteral("BULTREC=ROUND(BULTREC-?,%1)").arg(decimalesBultos)
           << QStringLiteral("CANTREC=ROUND(CANTREC-?,%1)").arg(decimalesCantidades);
    valores << d.bultos << d.cantidad;
    // Placeholders are filled by position, so the key comes after the amounts and must hold order,
    // sequence, history and item in that order.
    for (const QString &k : clave)
        valores << RutinasBaseDatos::ValorTexto(k);
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("UPDATE OIITEMS SET ") + partes.join(QLatin1Char(',')) +
            QStringLiteral(" WHERE ORDENIMP=? AND SECUENCIA=? AND HISTORICO=? AND ITEM=?"),
        valores, cn, QStringLiteral("Actualiza Items Orden Importación"));
}
