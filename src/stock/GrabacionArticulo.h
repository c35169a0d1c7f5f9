#pragma once

#include "RutinasDorselStock.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class ClsArticulo;
class clsConexion;

// What the article window writes and deletes, apart from its controls: the save of an article
// with its general prices, its deposit limits and the installation's supplier numbers or
// substitutes in one transaction, the deletion of one article and the unconditional deletion of
// several. The window collects the values and shows the outcome; every write is here.
namespace GrabacionArticulo {

// One price list's row of the article's tab: its general price (customer "0").
struct PrecioLista
{
    QString lista;
    QString moneda;
    QString incluyeImpuestos;
    QString fecha; // "DD/MM/YYYY", or empty
    double precio = 0;
    double precioLeido = 0; // as last read, to tell a changed price
    QString nombre{};
    QString vigencia{}; // the list's validity as the lookup shows it
};

// The article's limits in one deposit of the catalogue.
struct LimiteDeposito
{
    QString deposito;
    double minimo = 0;
    double maximo = 0;
    QString nombre{};
    // Shown, never stored: on hand, committed to open customer orders, pending from open
    // purchase orders and reserved by open production orders, each in total and per size.
    Cantidades stock{};
    Cantidades comprometido{};
    Cantidades pendiente{};
    Cantidades reservado{};
};

// An article being saved: the window's tables and what was edited in them.
struct Edicion
{
    bool nuevo = false;
    bool listasModificadas = false;
    bool depositosModificados = false;
    bool extrasModificados = false; // supplier numbers ("MEGO") or substitutes ("WERN")
    std::vector<PrecioLista> listas;
    std::vector<LimiteDeposito> depositos;
    QStringList nrosProveedor;
    QStringList sustitutos;
};

// Writes the general prices of the article: its customer "0" rows replaced by those of the
// rows with a price; a changed price, or one without a date, is dated today.
bool ListasGraba(clsConexion &cn, const QString &articulo, std::vector<PrecioLista> &listas,
                 const QDate &hoy);
// Replaces the article's limits by those of the deposits with a minimum, rounded to the
// quantity decimals.
bool DepositosGraba(clsConexion &cn, const QString &articulo,
                    const std::vector<LimiteDeposito> &depositos, int decimales);
// The first supplier number (its row) that another article already has, with that article.
struct NumeroRepetido
{
    qsizetype fila = 0;
    QString articulo;
};
std::optional<NumeroRepetido> NrosProveedorControl(clsConexion &cn, const QString &articulo,
                                                   const QStringList &numeros);
bool NrosProveedorGraba(clsConexion &cn, const QString &articulo, const QStringList &numeros);
// Keeps the substitutes reciprocal: the article lists exactly those given, each of them lists
// the article and the others; rows of its former substitutes to articles outside the group stay.
bool SustitutosGraba(clsConexion &cn, const QString &articulo, const QStringList &sustitutos);

// Before a modification is saved: the message when the article has serial numbers, dispatches
// or lots on file whose option is unticked (checked in that order, the first found answers).
std::optional<QString> DespachoSerie(clsConexion &cn, const QString &articulo, bool serie,
                                     bool despacho, bool partida);

// Another article whose trimmed number ends with the same last six characters (installation
// "TEVO"), compared as a value; and another article, of another number, with the bar code.
std::optional<QString> MismoFinal(clsConexion &cn, const QString &numero);
std::optional<QString> MismasBarras(clsConexion &cn, const QString &barras, const QString &numero);

// Saves the article held by the record (values already taken from the window) with its tabs,
// in one transaction on the record's connection; a failed step undoes every write and answers
// false (the step has said why). After the commit the audit row of the article.
bool Grabar(ClsArticulo &articulo, Edicion &edicion);

// Deletes the article with everything that names it in one transaction, and audits it.
bool Eliminar(ClsArticulo &articulo, const QString &numero);
// Deletes every article given with all its history in one transaction: all or none. The event
// notices go once the deletion is committed, so that none tells of a deletion undone.
bool EliminarIncondicional(ClsArticulo &articulo, const QStringList &numeros);

} // namespace GrabacionArticulo
