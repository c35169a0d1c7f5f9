#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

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

// Whether the list is valid on the date (its from and until dates included); a missing list or
// one out of its period is said so and answers false.
bool ControloVigenciaLista(const QString &lista, const QDate &fecha);

// The texts of the company's size curves (15 labels of 4 characters), in key order, at most
// 50 (more are said so once); none when sizes are not wanted. `curvas` holds kMaximoCurvasTalles
// + 1 texts, index 0 unused.
void CargoCurvasTalles(bool talles, int &cantidad, QStringList &curvas);

// The index in the loaded curves of the article's curve: 0 when sizes are not wanted, -1 when
// the code has no curve or its labels were not loaded.
int BuscoCurvaTalles(bool talles, const QStringList &curvas, const QString &codigoTalle);

} // namespace RutinasDorsel
