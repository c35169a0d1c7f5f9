#pragma once

#include "ArregloLineas.h"
#include "RutinasDorselArmoImputaciones.h"
#include "RutinasDorselTasas.h"

#include <QString>

#include <map>
#include <optional>

class RegistroBase;

// The note that closes a voucher settled at another exchange rate than the one its pending
// balance was booked at: a debit or credit note in the other currency, born applied to the
// settled voucher, written inside the caller's posting transaction.
namespace RutinasSarvel {

// What a document decided about its notes, kept by the caller across its vouchers.
namespace DecisionDiferencia {
inline constexpr int kSinDecidir = 0;
inline constexpr int kAceptadaAntes = 1;
inline constexpr int kGenerada = 2;
inline constexpr int kAceptada = 6;
inline constexpr int kRechazada = 7;
} // namespace DecisionDiferencia

// The amounts of an exchange-difference note, in its currency, with its rate and perception
// lines.
struct NotaDiferencia
{
    bool extranjera = false; // the note is in foreign currency
    double gravado = 0, noGravado = 0, iva = 0, noInscripto = 0, percepcionIB = 0,
           percepcionIva = 0, impuestoInterno = 0, comision = 0, percepcionAduana = 0,
           gravadoGanancias = 0, percepcionVA = 0, percepcionOtras = 0, total = 0;
    ArregloLineas tasasML = RutinasDorsel::TablaTasasVacia();
    ArregloLineas tasasME = RutinasDorsel::TablaTasasVacia();
    ArregloLineas percepciones;

    qint16 decimales() const;
    double redondeo(double v) const;
    QString moneda() const { return extranjera ? QStringLiteral("E") : QStringLiteral("L"); }
    ArregloLineas &tasas() { return extranjera ? tasasME : tasasML; }
};

// The note's amounts as its entry model names them, in the note's currency (the other side 0);
// the perception lines' amounts, text in the regional number format, in slots 46 to 50.
RutinasDorsel::CasillasModelo CasillasNota(const NotaDiferencia &n);

// The user's answers about a document's notes, asked before its posting opens its transaction
// (nobody's rows wait on a question) and carried into it.
class RespuestasDiferencia
{
public:
    // Asks, as the posting will, about the note that the application row given (side "C" or
    // "P") would bring at the pending balances given: nothing is asked when no note would be
    // written, or when the company's mode or the document's earlier answer decides.
    void Pregunto(const QString &lado, const RegistroBase &aplicacion, double saldoML,
                  double saldoME);
    // The answer given for the settled voucher of the key; none noted as missing.
    std::optional<bool> Respuesta(const QString &clave);
    // Whether the posting met a note nobody was asked about (its voucher changed after the
    // questions); the posting then wrote nothing.
    bool Falto() const { return m_falto; }

private:
    int m_decision = DecisionDiferencia::kSinDecidir;
    std::map<QString, bool> m_respuestas;
    bool m_falto = false;
};

// For the application row just written (side "C" customer, "P" supplier) and the settled
// voucher's pending balances before it: True when nothing was to be done or every row of the
// note was written, False when a write failed (the caller's transaction then rolls back).
// With a note written, the decision is kGenerada, the letter "D" (debit note) or "H" (credit
// note) and the totals the note's (one of them 0). The question of the note is asked of the
// user, or, with `respuestas`, taken from those given before the transaction (a note with no
// answer writes nothing and answers False).
bool GeneroDiferenciaCambio(int &decision, const QString &lado, const RegistroBase &aplicacion,
                            QString &letra, double saldoML, double saldoME, double &totalML,
                            double &totalME, RespuestasDiferencia *respuestas = nullptr);

} // namespace RutinasSarvel
