#pragma once

#include "ArregloLineas.h"
#include "GrabacionRegistro.h"
#include "RutinasDorselCliProv.h"
#include "RutinasDorselPercepciones.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class ClsClientes;

// Saving, deleting and renumbering a customer, apart from the customer window: the checks in
// their order with their messages, then the customer, its e-mail addresses, its perception
// jurisdictions and its sellers written in one transaction on the main connection, the audit
// row after the commit. A failed write rolls everything back and leaves the record and the
// window's data as they were, so that the user may correct them and try again.
namespace GrabacionCliente {

// The title of every message.
inline const QString kTitulo = QStringLiteral("Clientes");

// The fields a failed check sends the focus to, on the tab given.
enum class Campo {
    Numero,
    RazonSocial,
    Cuit,
    Transporte,
    Provincia,
    Pais,
    CodImpuesto,
    CodFactura,
    CondVenta,
    Precios,
    Vendedor,
    Cobrador,
    CodCuit,
    NumeroCtaCte,
    IngrBrutos,
    Provincias,
    Vendedores,
};
struct Foco
{
    int pestania = 1;
    Campo campo = Campo::Numero;
    bool operator==(const Foco &) const = default;
};

// The customer's sellers (CLTEVEND) as read, which the save compares with.
FilasHijas FilasVendedores();

// What the window keeps beside the record: the mode ("N" new, "M" modify), the tax code shown
// when the customer was read, whether the document-type combo is offered, the e-mail grid and
// the provinces array with their change flags, the sellers marked in the list (codes).
struct Datos
{
    QString modo = QStringLiteral("N");
    QString impuestoMostrado;
    bool codigoCuitOfrecido = true;
    RutinasDorsel::GrillaMails mails{};
    bool mailsEditados = false;
    ArregloLineas provincias;
    bool provinciasEditadas = false;
    QStringList vendedores;
    // The rows of the addresses, jurisdictions and sellers as the window read them: the save
    // writes only what the user changed in them, so that another workstation's rows stay.
    FilasHijas mailsLeidos = RutinasDorsel::FilasMailsCliProv(QStringLiteral("C"));
    FilasHijas provinciasLeidas = RutinasDorsel::FilasJurisdicciones(QStringLiteral("C"));
    FilasHijas vendedoresLeidos = FilasVendedores();
};

// Whether the company is an Argentine one (its country letter blank or "A"): the tax id is
// required, and the VAT data and gross-income perceptions apply, only there.
bool EnArgentina();

// The ten checks, in order, on the record filled from the fields; the first that fails has
// said why (when it has something to say) and answers where the focus goes. When they pass,
// the record has its defaults: the current-account code (the customer's own when empty) and
// the export data without a choice.
std::optional<Foco> Controlo(ClsClientes &cliente, const Datos &datos);

// The writes, in one transaction: the customer (insert or update; the modification stamp when
// only its addresses or jurisdictions were edited), the e-mail rows and the jurisdictions when
// new or edited, the sellers (none when the category is "C"), each writing only what the user
// changed since the read. Saved once committed and audited. A customer whose insert or update
// was undone by a later failure forgets that write, so that the next attempt finds the rows as
// they stand and audits every change again; after another workstation's change the user is
// told and may ask to read the customer again.
GrabacionRegistro::Resultado Grabo(ClsClientes &cliente, Datos &datos);

// The stored form of a new personal password, refused with a message when it cannot be
// encoded (a character outside the code page).
std::optional<QString> CodificoClave(const QString &clave);
// A new personal password of ten characters, from the system's random source, to be shown once
// to the user who passes it on.
QString GeneroClave();

// Reads the customer, checks that it may be deleted, asks, and deletes it with its sellers in
// one transaction, audited after the commit. True when deleted.
bool Elimino(ClsClientes &cliente, const QString &codigo);

// The audit row of a customer renumbered by the renumbering window.
void AuditoRenumeracion(const QString &anterior, const QString &nuevo);

// The discount that six bonuses given one after the other make, in percent:
// 100 - 100 * (1 - b1/100) * ... * (1 - b6/100), halves rounded up to 2 decimals.
double DescuentoBonificaciones(const std::array<double, 6> &bonificaciones);

// Every seller row of the customer (CLTEVEND) removed, as its deletion does; and the sellers
// made those given (none when the category is "C"), writing only the rows added or removed
// since the read into `leidos`. Inside the caller's transaction.
bool BajaVendedoresAlternativos(const QString &cliente);
bool AltaVendedoresAlternativos(const QString &cliente, const QString &categoria,
                                const QStringList &vendedores, FilasHijas &leidos);
// The sellers of the customer, by code, remembered in `leidos`; none shown for category "C".
QStringList VendedoresAlternativos(const QString &cliente, const QString &categoria,
                                   FilasHijas &leidos);

} // namespace GrabacionCliente
