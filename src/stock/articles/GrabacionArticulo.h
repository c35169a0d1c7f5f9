#pragma once

#include "GrabacionRegistro.h"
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

// The article's general prices (customer "0"), deposit limits, supplier numbers and own
// substitutes as read, which the save compares with.
FilasHijas FilasListas();
FilasHijas FilasDepositos();
FilasHijas FilasNrosProveedor();
FilasHijas FilasSustitutos();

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
    // The rows of the tabs as the window read them: the save writes only what the user changed
    // in them, so that another workstation's prices, limits and numbers stay.
    FilasHijas listasLeidas = FilasListas();
    FilasHijas depositosLeidos = FilasDepositos();
    FilasHijas nrosProveedorLeidos = FilasNrosProveedor();
    FilasHijas sustitutosLeidos = FilasSustitutos();
};

// Makes the general prices of the article (customer "0") those of the rows with a price; a
// changed price, or one without a date, is dated today. Only the lists changed since they were
// read into `leidas` are written.
bool ListasGraba(clsConexion &cn, const QString &articulo, std::vector<PrecioLista> &listas,
                 const QDate &hoy, FilasHijas &leidas);
// Makes the article's limits those of the deposits with a minimum, rounded to the quantity
// decimals, writing only the deposits changed since they were read into `leidos`.
bool DepositosGraba(clsConexion &cn, const QString &articulo,
                    const std::vector<LimiteDeposito> &depositos, int decimales,
                    FilasHijas &leidos);
// The first supplier number (its row) that another article already has, with that article.
struct NumeroRepetido
{
    qsizetype fila = 0;
    QString articulo;
};
std::optional<NumeroRepetido> NrosProveedorControl(clsConexion &cn, const QString &articulo,
                                                   const QStringList &numeros);
bool NrosProveedorGraba(clsConexion &cn, const QString &articulo, const QStringList &numeros,
                        FilasHijas &leidos);
// Keeps the substitutes reciprocal: the article's own rows become those given (written as they
// changed since they were read into `leidos`), each of them lists the article and the others;
// each member's rows are written as they differ from the group as read (a missing row between
// members still in the group is put back; a member another workstation took out meanwhile
// stays out), and rows of its former substitutes to articles outside the group stay.
bool SustitutosGraba(clsConexion &cn, const QString &articulo, const QStringList &sustitutos,
                     FilasHijas &leidos);

// Before a modification is saved: the message when the article has serial numbers, dispatches
// or lots on file whose option is unticked (checked in that order, the first found answers).
std::optional<QString> DespachoSerie(clsConexion &cn, const QString &articulo, bool serie,
                                     bool despacho, bool partida);

// Another article whose trimmed number ends with the same last six characters (installation
// "TEVO"), compared as a value; and another article, of another number, with the bar code.
std::optional<QString> MismoFinal(clsConexion &cn, const QString &numero);
std::optional<QString> MismasBarras(clsConexion &cn, const QString &barras, const QString &numero);

// Saves the article held by the record (values already taken from the window) with its tabs,
// in one transaction on the record's connection; a failed step undoes every write, leaves the
// record and the rows read as they were, and answers not saved (the step has said why; after
// another workstation's change the user may ask to read the article again). After the commit
// the audit row of the article.
GrabacionRegistro::Resultado Grabar(ClsArticulo &articulo, Edicion &edicion);

// Deletes the article with everything that names it in one transaction, and audits it.
bool Eliminar(ClsArticulo &articulo, const QString &numero);
// Deletes every article given with all its history in one transaction: all or none. The event
// notices go once the deletion is committed, so that none tells of a deletion undone.
bool EliminarIncondicional(ClsArticulo &articulo, const QStringList &numeros);

} // namespace GrabacionArticulo
