#pragma once

#include "ClsCuentaCorriente.h"
#include "Conexiones.h"
#include "RutinasSarvelDiferenciaCambio.h"
#include "clsConexion.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>


// The unpaid balances of a party's vouchers revalued at a closing date and an exchange rate, the
// same for customers and suppliers: for every head of a range of parties still open at that
// date, in mode "1" (vouchers issued in foreign currency) the foreign balance at the rate against
// the local balance, in mode "2" (vouchers issued in local currency) the local balance over the
// rate against the foreign one. The difference becomes a debit note (positive) or credit note
// (negative) in the other currency, applied to the voucher, with its amounts, rates and
// perceptions scaled from the voucher's. Each note is posted on its own: the head held and its
// balances read again (a head changed since the selection gets no note), the number taken, the
// note, its application, rates and perceptions written; a note that fails ends the run, giving
// its number back, and those written before it stay. Each side says only what its own ledger
// holds.
namespace SaldosImpagos {

inline const QString kTitulo = QStringLiteral("N.C. y N.D. por Saldos Impagos");

struct Pedido
{
    QString desde, hasta;               // the party range as typed; an empty upper bound: none
    QString modo = QStringLiteral("1"); // "1" foreign-currency vouchers, "2" local ones
    QString codigoNC, codigoND, sucursal;
    QDate fechaCierre;
    double cotizacion = 0;
};

// The field a check refused, its message shown (none for the branch).
enum class Campo { Ninguno, Fecha, Cotizacion, CodigoNC, CodigoND, Sucursal };
// `clientes` tells the date-control area the closing date is checked in.
Campo Controlo(const Pedido &pedido, bool clientes);

// The daily rate on or before the date (its second rate, else the first); 0 when none.
double CotizacionAl(const QDate &fecha);

// A head with its balances at the closing date, rounded as the notes are.
struct Cabeza
{
    QString parte, cabeza, codigo;
    double saldoML = 0, saldoME = 0;
};

// The voucher code's row as a note needs it.
struct CodigoNota
{
    QString codigo, descripcion, tipo, modelo, cuenta;
    int casilla = 1;
    int signo = 1;
    QString signoTexto;
    bool imputa = false;
};

// A note worked out from its voucher: the difference and the note's amounts and lines, in its
// own currency.
struct Nota
{
    double diferencia = 0;
    RutinasSarvel::NotaDiferencia importes;
    QString sufijo() const;
};

// One of the amounts a note scales from its voucher: the column without its currency suffix,
// the note's member it fills and whether it is part of the note's total (outside Brazil, whose
// total is the taxed, untaxed and VAT perception amounts alone).
struct Componente
{
    const char *columna;
    double RutinasSarvel::NotaDiferencia::*miembro;
    bool sumaTotal = true;
};

struct Lado;
// The side's record classes of the notes and their ledger rows, on the company connection.
template <class Comprobante, class Fila>
void Registros(Lado &lado);

// What a side's ledger is.
struct Lado
{
    QString tipo;          // "C" customers, "P" suppliers: the rates', perceptions' and numbers'
    QString libro;         // the ledger ("CTACLI")
    QString columnaParte;  // its party column ("CLIENTE")
    QString columnaFecha;  // the date its balances are taken up to ("FECEMISION")
    std::vector<Componente> componentes;
    // The columns the note and its application copy from the voucher, and the dates that take
    // the closing date.
    QStringList copiadasNota, copiadasAplicacion, fechasNota, fechasAplicacion;
    // What the side's selection adds to its FROM and WHERE (the parties the user may not see),
    // with its values; nothing when not given.
    std::function<void(QString &desde, QString &where, QVariantList &valores)> seleccion;
    std::function<std::unique_ptr<ComprobanteDeCuenta>()> comprobante;
    std::function<bool(ComprobanteDeCuenta &nota)> insertoNota;
    std::function<std::unique_ptr<FilaLibroCuenta>()> fila;
    // The party's name; nothing when it is not there.
    std::function<std::optional<QString>(const QString &parte)> parte;
    // What the side's own columns take from the voucher, on the note and on its application.
    std::function<void(RegistroBase &nota, const ComprobanteDeCuenta &voucher, const Pedido &)>
        completoNota;
    std::function<void(RegistroBase &aplicacion, const ComprobanteDeCuenta &voucher)>
        completoAplicacion;
    // What the side writes after the perceptions, inside the note's transaction (the accounting
    // entry); nothing when not given.
    std::function<bool(const Cabeza &, const QString &numero, const CodigoNota &, const Nota &)>
        despues;
};

struct Avance
{
    std::function<void(const QString &parte, const QString &comprobante)> comprobante;
    std::function<bool()> cancelacionPedida;
};

// Whether a cancel asked since the last record is confirmed: the question ("Está seguro que
// desea cancelar el proceso ?") answered Yes under the title, No by default.
bool CancelacionConfirmada(const Avance &avance, const QString &pregunta, const QString &titulo);

template <class Comprobante, class Fila>
void Registros(Lado &lado)
{
    lado.comprobante = [] {
        auto v = std::make_unique<Comprobante>();
        v->setConexionActiva(*ConexionGestion);
        return std::unique_ptr<ComprobanteDeCuenta>(std::move(v));
    };
    lado.insertoNota = [](ComprobanteDeCuenta &nota) {
        return static_cast<Comprobante &>(nota).Grabar(QStringLiteral("I"));
    };
    lado.fila = [] {
        auto f = std::make_unique<Fila>();
        f->setConexionActiva(*ConexionGestion);
        return std::unique_ptr<FilaLibroCuenta>(std::move(f));
    };
}

// How a run goes: whether it writes the notes, and what it does with each note issued (or, not
// writing, each it would issue): false stops the run.
struct Corrida
{
    bool graba = true;
    std::function<bool(const Cabeza &, const QString &nombre, const ComprobanteDeCuenta &voucher,
                        const CodigoNota &, const Nota &)>
        emitida;
};

struct Resultado
{
    bool bien = true;      // neither cancelled nor ended by a failed note
    int notas = 0;         // notes issued
    QStringList omitidos;  // "party voucher code: why" of the vouchers left without their note
};

// The run over the side's ledger; the end message is the caller's (`Fin`).
Resultado Proceso(const Lado &lado, const Pedido &pedido, const Corrida &corrida,
                  const Avance &avance = {});

// "Proceso Terminado" or "Proceso Interrumpido" under the title, followed by the vouchers left
// without their note and why.
void Fin(const Resultado &resultado, const QString &titulo = kTitulo);

} // namespace SaldosImpagos
