#pragma once

#include "ApoyoLibros.h"
#include "RegistroFijo.h"
#include "ResumenArchivos.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct RegistroListado;

// The sales and purchase book files of a month that firms in Paraguay hand to the tax authority:
// tab-separated records, a header with the book's count and total before its details. The sales
// book goes on in a further file every 14 000 details. Every file of a run is written under a
// temporary name and takes its own only when the whole run ended well: a cancelled or stopped run
// leaves the old files as they were and writes nothing.
namespace LibrosParaguay {

inline const QString kTitulo = QStringLiteral("Soportes Magnéticos Libro de Ventas/Compras");
inline constexpr int kDetallesPorArchivo = 14000;

enum class Libro { Ventas, Compras };

// The tax authority's document type of a voucher ("1" invoice, "2" debit note, "3" credit note,
// "4" import, "5" self-invoice, "6" ticket, "8" foreign service); empty when the voucher is not
// in the books. `clase` the voucher kind, `letra` its letter, `identificador` the party's tax
// identifier reduced to its characters, `clasificacion` "SE" or "SP" for a service and
// `codigoDocumento` the party's document kind.
QString CodigoComprobanteSET(const QString &clase, const QString &letra,
                             const QString &identificador, const QString &clasificacion,
                             const QString &codigoDocumento);

const RegistroFijo::Tabla &TablaCabecera(Libro libro);
const RegistroFijo::Tabla &TablaDetalle(Libro libro);

// A header record: the company and its legal representative come from the general data.
struct Cabecera
{
    int anio = 0;
    int mes = 0;
    QString condicion = QStringLiteral("1"); // "1" original, "2" rectification
    qint64 registros = 0;
    double total = 0;
};

std::optional<QByteArray> ArmoCabecera(Libro libro, const Cabecera &c, QString *motivo);

// The first eleven fields of the header of every file of Paraguay's tax authority: "1", the
// period, the condition, the form's and the record kind's codes, the company's identifier, its
// check digit and name, and the legal representative's.
std::vector<RegistroFijo::Campo> CamposEmpresa();
std::vector<RegistroFijo::Valor> ValoresEmpresa(const Cabecera &c, const QString &formulario,
                                                const QString &tipo);
// The identifier's fields: all but its last character, and its last character.
std::pair<QString, QString> Partido(const QString &identificador);

struct Detalle
{
    QString identificador; // its last character is written apart, as the check digit
    QString nombre;
    QString timbrado; // purchases only
    QString tipo;
    QString numero;
    QDate fecha;
    double gravado10 = 0, iva10 = 0, gravadoOtra = 0, ivaOtra = 0, exento = 0;
    double total = 0;  // sales only
    QString operacion; // purchases only
};

std::optional<QByteArray> ArmoDetalle(Libro libro, const Detalle &d, QString *motivo);

struct Pedido
{
    int anio = 0;
    int mes = 0;
    QString condicion = QStringLiteral("1");
    bool ventas = true;
    bool compras = true;
    bool consolidado = false; // the generic, diplomats' and foreign sales as one record each
    QString carpeta;          // ends in "/" or is empty (the current folder)
    // The control listing, opened: a line per record written and the total of both books. None:
    // no listing.
    RegistroListado *listado = nullptr;
};

using Resultado = ApoyoLibros::ResultadoArchivos;

// The sales book's file `numero` (from 1) and the purchase book's file of the period.
QString NombreVentas(const Pedido &p, int numero);
QString NombreCompras(const Pedido &p);

// False after a message when a file could not be written or a voucher's data stopped the run.
// `cancelo` is asked before each voucher; a listing the user stopped cancels the run, one that
// reached the last page asked for only ends there.
bool Genero(const Pedido &p, const std::function<bool()> &cancelo, Resultado &resultado,
            const std::function<void(const QString &)> &proceso = {},
            const ApoyoLibros::Avance &avance = {});

} // namespace LibrosParaguay
