#pragma once

#include "ArregloLineas.h"
#include "GrabacionRegistro.h"
#include "RutinasDorselCliProv.h"
#include "RutinasDorselPercepciones.h"

#include <QString>

#include <optional>

class ClsProveedo;

// Saving, deleting and renumbering a supplier, apart from the supplier window: the checks in
// their order with their messages, then the supplier, its e-mail addresses, its perception
// jurisdictions and its partners written in one transaction on the main connection, the audit
// row after the commit. A failed write rolls everything back and leaves the record and the
// window's data as they were, so that the user may correct them and try again.
namespace GrabacionProveedor {

// The title of every message.
inline const QString kTitulo = QStringLiteral("Proveedores");

// The fields a failed check sends the focus to, on the tab given (`jurisdiccion` the row, 0
// to 5, of a gross-income regime).
enum class Campo {
    Numero,
    RazonSocial,
    Cuit,
    Transporte,
    Provincia,
    CodImpuesto,
    CodFactura,
    CondVenta,
    CodCuit,
    Clasificacion,
    Ganancias,
    RegimenIB,
    IngrBrutos,
    Provincias,
};
struct Foco
{
    int pestania = 1;
    Campo campo = Campo::Numero;
    int jurisdiccion = 0;
    bool operator==(const Foco &) const = default;
};

// What the window keeps beside the record: the mode ("N" new, "M" modify), the tax code shown
// when the supplier was read, whether the document-type combo is offered and the withholding
// frame open, the e-mail grid, the provinces and the partners with their change flags.
struct Datos
{
    QString modo = QStringLiteral("N");
    QString impuestoMostrado;
    bool codigoCuitOfrecido = true;
    bool retencionesHabilitadas = true;
    RutinasDorsel::GrillaMails mails{};
    bool mailsEditados = false;
    ArregloLineas provincias;
    bool provinciasEditadas = false;
    RutinasDorsel::IntegrantesSociedad integrantes;
    bool integrantesEditados = false;
    // The rows of the addresses, jurisdictions and partners as the window read them: the save
    // writes only what the user changed in them, so that another workstation's rows stay.
    FilasHijas mailsLeidos = RutinasDorsel::FilasMailsCliProv(QStringLiteral("P"));
    FilasHijas provinciasLeidas = RutinasDorsel::FilasJurisdicciones(QStringLiteral("P"));
    FilasHijas integrantesLeidos = RutinasDorsel::FilasIntegrantesSociedad();
};

// Reads the supplier's addresses, jurisdictions and partners into the data, as the window
// does to show or modify it.
void LeoFilas(const QString &numero, Datos &datos);

// The number installation VUNE requires: the first four letters (A to Z) of the name in upper
// case, then the fifth, fourth and third characters from the end of the tax id as typed.
// Empty when the tax id is shorter than five characters: no number can then be right.
QString NumeroVune(const QString &razonSocial, const QString &cuit);

// The checks, in order, on the record filled from the fields (the required fields, the
// garnishment list of a new supplier, the tax code of one modified, VUNE's number rule, the tax
// id's check digit and its other holders, the gross-income number, the perception provinces,
// a number already used); the first that fails has said why (when it has something to say)
// and answers where the focus goes. When they pass, an occasional supplier ("99") has no
// printing authorisation and the calculation form has its default.
std::optional<Foco> Controlo(ClsProveedo &proveedor, const Datos &datos);

// The writes, in one transaction: the supplier (insert or update; the modification stamp when
// only its rows were edited), the e-mail rows, the jurisdictions and the partners when new or
// edited, each writing only what the user changed since the read. Audited once committed.
// After another workstation's change the user is told and may ask to read the supplier again.
GrabacionRegistro::Resultado Grabo(ClsProveedo &proveedor, Datos &datos);

// Reads the supplier, checks that it may be deleted, asks, and deletes it with its rows in one
// transaction, checked again with the tables that name it held; audited after the commit. True
// when deleted.
bool Elimino(ClsProveedo &proveedor, const QString &numero);

// The audit row of a supplier renumbered by the renumbering window.
void AuditoRenumeracion(const QString &anterior, const QString &nuevo);

// The partners of a partnership as its dialog edits them.
namespace Integrantes {
// Whether the member may go on the row: not the partnership itself ("El proveedor no puede ser
// integrante de sí mismo.") and not on another row already ("El integrante ya existe."); the
// message shown when not.
bool Admito(const QString &sociedad, const RutinasDorsel::IntegrantesSociedad &lista, int fila,
            const QString &integrante, const QString &titulo);
// The sum of the shares above 0, to 2 decimals.
double Total(const RutinasDorsel::IntegrantesSociedad &lista);
// Whether the list may be accepted: none with a member, or the shares add up to exactly 100
// ("El total de las participaciones no es 100%." otherwise).
bool Acepto(const RutinasDorsel::IntegrantesSociedad &lista, const QString &titulo);
} // namespace Integrantes

} // namespace GrabacionProveedor
