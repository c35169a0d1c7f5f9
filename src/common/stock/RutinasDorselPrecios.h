#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <set>

class Recordset;

// The price of an article in a price list for a customer, the validity of a list, and the size
// curves that listings print quantities under.
namespace RutinasDorsel {

// Curves a listing loads at most.
inline constexpr int kMaximoCurvasTalles = 50;

// The price: the customer's own in the list, else its account holder's when the customer has
// no row of its own, else the list's general price; 0 when none. A customer row whose price is
// 0 gives its discount over the general price (in installation "VORP" the general row gives
// its own); the discount keeps the caller's value otherwise. A caller that already holds the
// customer's row gives its NUMCTACTE, and the customer is not read again.
void BuscoPrecioLista(const QString &articulo, const QString &cliente, const QString &lista,
                      double &descuento, double &precio,
                      const std::optional<QString> &cuentaDelCliente = std::nullopt);

// The list rows of a voucher's articles for one customer (its own, its account holder's and the
// general ones), read in one statement for all of them: a posting looks up every line's price,
// and a read per line asked the engine as many times as it has lines. Each lookup answers as
// BuscoPrecioLista would.
class PreciosDeListas
{
public:
    // The account holder as the customer's NUMCTACTE gives it, when the caller holds that row;
    // read from the customer otherwise, once, and only when a customer row is missing.
    explicit PreciosDeListas(const QString &cliente,
                             const std::optional<QString> &cuentaDelCliente = std::nullopt);

    // Reads the rows of every one of these articles in every one of these lists at once.
    void Cargo(const QStringList &articulos, const QStringList &listas);
    // The same for the articles and lists of a voucher's rows, named by their fields; the rows
    // are walked through and left on their first.
    void Cargo(Recordset &filas, const QString &campoArticulo, const QString &campoLista);

    // BuscoPrecioLista's answer from the rows read; an article and list not read before are
    // read then, alone.
    void Busco(const QString &articulo, const QString &lista, double &descuento, double &precio);

    // A row of the list: its price and discount.
    struct Fila
    {
        double precio = 0;
        double descuento = 0;
    };

private:
    const Fila *fila(const QString &articulo, const QString &lista, const QString &parte) const;
    void leo(const QStringList &articulos, const QStringList &listas, const QStringList &partes);
    void leoPorTramos(const QStringList &articulos, const QStringList &listas,
                      const QStringList &partes);

    QString m_cliente;
    std::optional<QString> m_titular;
    QStringList m_partes;
    // By article, list and party, their letters as the engine compares them.
    std::map<QString, Fila> m_filas;
    // The article and list pairs read, so keyed, and the articles and lists they came of.
    std::set<QString> m_leidos;
    QStringList m_articulos, m_listas;
};

// Whether the list is valid on the date (its from and until dates included); a missing list or
// one out of its period is said so and answers false.
bool ControloVigenciaLista(const QString &lista, const QDate &fecha);

// The texts of the company's size curves (15 labels of 4 characters), in key order, at most
// 50 (more are said so once); none when sizes are not wanted. `curvas` holds kMaximoCurvasTalles
// + 1 texts, index 0 unused.
void CargoCurvasTalles(bool talles, int &cantidad, QStringList &curvas);

// The 15 size labels of a curve (coded row "SI191" + curve + "1", four characters each),
// trimmed; none when the curve has no row.
QStringList RotulosTalles(const QString &curva);

// The index in the loaded curves of the article's curve: 0 when sizes are not wanted, -1 when
// the code has no curve or its labels were not loaded.
int BuscoCurvaTalles(bool talles, const QStringList &curvas, const QString &codigoTalle);

} // namespace RutinasDorsel
