#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class ClsArticulo;
class clsConexion;

// The price bases on which the production listings value an article: none, the average cost
// and the last purchase in either currency, the replacement price, the last purchase updated by
// the monthly index, the standard price, or a price list by its code.
namespace ValorizacionProduccion {

// The bases as the listing windows offer them ("caption;code"), before the price lists.
const QStringList &Bases();

// Amount and price decimals of a value: a foreign-currency valuation or price list takes 2 for
// amounts and the foreign-currency price decimals.
struct DecimalesValor
{
    qint16 importe = 0;
    qint16 precios = 0;
};

// The index of a month (coded-table family 55), when it has a row.
std::optional<double> IndiceDelMes(const QDate &mes);

// The unit value of the articles of one run by one base: the decimals it starts with, changed
// for the rest of the run by a foreign-currency base or a price list's currency, and the last
// purchase month's factor of the updated base, read once per month.
class Valorizador
{
public:
    // What the updated last purchase price is rounded to.
    enum class RedondeoActualizado { Precios, Importe };

    // `base` "A" to "H" or a 2-character list code; `indiceCierre` the closing month's index of
    // base "G".
    Valorizador(QString base, double indiceCierre, RedondeoActualizado redondeo, clsConexion &cn);

    const QString &base() const { return m_base; }
    bool valorizado() const { return m_base != QLatin1String("A"); }
    const DecimalesValor &decimales() const { return m_decimales; }

    // The article's unit value; `decimales` takes those it is shown with.
    double Unitario(const ClsArticulo &articulo, const QString &codigo, DecimalesValor &decimales);

private:
    // The closing month's index over the purchase month's; 0 for a month without its row or
    // of index 0, and for an article never bought.
    double factor(const QDate &compra);

    QString m_base;
    double m_indiceCierre;
    RedondeoActualizado m_redondeo;
    clsConexion &m_cn;
    DecimalesValor m_decimales;
    QString m_mesFactor;
    double m_factor = 0;
};

} // namespace ValorizacionProduccion
