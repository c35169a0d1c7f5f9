/*
 * Loads the statement lines and the open book lines of one account into two shared work arrays,
 * blanks the rows that agree and leaves the rest compacted. Each book line is tried against the
 * statement as soon as it is read; once the books are all read, a second pass looks for book lines
 * that cancel among themselves. The run's Corrida carries the settings in and the balance, the
 * interruption and the refused stamps out. PreparoCuenta has to fill its account values before
 * ApareoMovimientos runs. Matches become stamps in MOVFDOSI only when the option stamps, through a
 * text key that is built here and split again here.
 */
#include "ApareoConciliacion.h"

#include "Auditoria.h"
#include "ClsMovfdosi.h"
#include "ClsPlanctas.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasPemrinConciliacion.h"
#include "RutinasPemrinFondos.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <vector>

namespace Conciliacion {

namespace {

using RutinasBaseDatos::ValorTexto;
using RutinasPemrin::RenglonesExtracto;
using RutinasPemrin::RenglonesMovimientos;

const QString kFormatoClave = QStringLiteral("yyyyMMdd");
const QDate kSinLimite(3099, 12, 31);

// A blank date is the mark of a row taken out, which is why both loaders make sure that a row goes
// in with a date.
bool quitado(const QString &fecha)
{
    return fecha.trimmed().isEmpty();
}

// Blanks the row in place instead of deleting it, so the indexes held by the loops stay good until
// the compaction. Clave and the amounts are not touched.
template <class Renglon> void quito(Renglon &r)
{
    r.Fecha.clear();
    r.Codigo.clear();
    r.Numero.clear();
}

// The 2-character code and 8-character number a reference is reduced to, trimmed.
QString codigoDe(const QString &codigo)
{
    // Both sides pass through the same cut, so references of different widths can be compared: a
    // code "ABC" becomes "AB".
    return codigo.leftJustified(2, u' ').left(2).trimmed();
}
QString numeroDe(const QString &numero)
{
    // Keeps the last 8 characters: "000123456789" becomes "23456789", while a short "12" is padded
    // and trimmed back to "12".
    return numero.trimmed().leftJustified(8, u' ').right(8).trimmed();
}

class Apareo
{
public:
    explicit Apareo(Corrida &c) : m_c(c) {}

    void corro()
    {
        // Both arrays are dimensioned before any reading, since they are shared and could still
        // hold the rows of an earlier run.
        RenglonesExtracto.Dimensiono();
        RenglonesMovimientos.Dimensiono();
        if (cargoExtracto()) {
            // The balance must be computed before the books are read, because cargoLibros corrects
            // it line by line.
            calculoSaldo();
            if (cargoLibros())
                segundaFase();
        }
        // Compaction comes last, as both phases work by row index. The book rows are compacted
        // even after an interruption, the statement rows only when the run reached its end.
        RutinasPemrin::CompactoMovimientos();
        if (!m_c.interrumpido)
            RutinasPemrin::CompactoExtracto();
    }

private:
    double redondeo(double valor) const
    {
        return RutinasGenerales::RedondeoDecimales(valor, qint16(m_c.decimales));
    }
    bool paro()
    {
        // Once set, the interruption holds for the rest of the run and the callback is not asked
        // again; a run without a callback cannot be stopped by the user.
        if (!m_c.interrumpido && m_c.interrumpo && m_c.interrumpo())
            m_c.interrumpido = true;
        return m_c.interrumpido;
    }

    bool cargoExtracto()
    {
        clsConexion &cn = *ConexionGestion;
        Recordset rst;
        if (RutinasBaseDatos::AbroRecordset(
                rst,
                QStringLiteral("SELECT FECHARNG, CODCONT, NROCOMP, DH, IMPORTE, RNG FROM EXTRACTI "
                               "WHERE FECHA = ? AND CUENTA = ? ORDER BY RNG"),
                {m_c.fechaExtracto, ValorTexto(m_c.cuenta)}, cn.TipoDeCursor, cn.UbicacionCursor,
                cn) == 0)
            return !paro();
        for (; !rst.Eof(); rst.MoveNext()) {
            RutinasPemrin::RenglonExtracto r;
            r.Fecha = rst.Fields(QStringLiteral("FECHARNG")).toDate().toString(kFormatoClave);
            // A line without its own date still stands: only a removed entry is blank.
            if (quitado(r.Fecha))
                r.Fecha = m_c.fechaExtracto.toString(kFormatoClave);
            r.Codigo = codigoDe(rst.Texto(QStringLiteral("CODCONT")));
            r.Numero = numeroDe(rst.Texto(QStringLiteral("NROCOMP")));
            r.DH = rst.Texto(QStringLiteral("DH")).trimmed();
            r.Importe = rst.Fields(QStringLiteral("IMPORTE")).toDouble();
            r.Rng = rst.Texto(QStringLiteral("RNG")).trimmed();
            r.Marca = QStringLiteral(" ");
            if (!RenglonesExtracto.Agrego(r)) {
                m_c.interrumpido = true;
                return false;
            }
            if (paro())
                return false;
        }
        return true;
    }

    void calculoSaldo()
    {
        double local = 0;
        double extranjero = 0;
        // Asked with a far-off limit date, so the balance takes in every movement; fueraDelSaldo
        // then takes back those that do not belong to the book date.
        RutinasPemrin::CalculoSaldoCuentaFondos(kSinLimite, m_c.cuenta.trimmed(), local, extranjero,
                                                m_c.tipoCuenta);
        m_c.saldoLibros = redondeo(m_c.monedaCuenta == QLatin1String("L") ? local : extranjero);
    }

    // A line outside the comparison leaves the book balance as the books stood at the book date.
    void fueraDelSaldo(const QString &dh, double importe)
    {
        // Undoes the line's effect on the balance: with 1000 in the books, a later "D" of 200
        // leaves 800 and a later "H" of 200 leaves 1200.
        m_c.saldoLibros =
            redondeo(m_c.saldoLibros + (dh == QLatin1String("D") ? -importe : importe));
    }

    bool cargoLibros()
    {
        clsConexion &cn = *ConexionGestion;
        Recordset rst;
        if (RutinasBaseDatos::AbroRecordset(
                rst,
                QStringLiteral("SELECT FECHA, CODIGO, CASA, NUMERO, LETRA, RNG, DH, IMPLOCAL, "
                               "IMPEXTR, CODCOMP, NROCOMP, FVTO, FECCONCIL FROM MOVFDOSI WHERE "
                               "CUENTA = ? ORDER BY FECHA, CODIGO, CASA, NUMERO, LETRA, RNG"),
                {ValorTexto(m_c.cuenta)}, cn.TipoDeCursor, cn.UbicacionCursor, cn) == 0)
            return !paro();
        const bool porVencimiento = cn.NMOD == QLatin1String("BOMU");
        const QString columnaImporte = m_c.moneda == QLatin1String("E")
                                           ? QStringLiteral("IMPEXTR")
                                           : QStringLiteral("IMPLOCAL");
        for (; !rst.Eof(); rst.MoveNext()) {
            if (paro())
                return false;
            const QDate fecha = rst.Fields(QStringLiteral("FECHA")).toDate();
            const QDate conciliada = rst.Fields(QStringLiteral("FECCONCIL")).toDate();
            const QString dh = rst.Texto(QStringLiteral("DH")).trimmed();
            const double importe = rst.Fields(columnaImporte).toDouble();
            // A line already stamped with this same statement's date counts as open, so running
            // the statement again compares it again.
            const bool abierta = !conciliada.isValid() || conciliada == m_c.fechaExtracto;
            const bool posterior = fecha > m_c.fechaContable;
            // With this NMOD an open line also stays out while its due date is past the book date,
            // even if its own date is not.
            if (abierta &&
                (posterior || (porVencimiento &&
                               rst.Fields(QStringLiteral("FVTO")).toDate() > m_c.fechaContable))) {
                fueraDelSaldo(dh, importe);
                continue;
            }
            // A line stamped with another date is not compared. It stays in the balance unless it
            // is dated after the book date.
            if (!abierta) {
                if (posterior)
                    fueraDelSaldo(dh, importe);
                continue;
            }
            RutinasPemrin::RenglonMovimiento r;
            r.Fecha = fecha.toString(kFormatoClave);
            const QString codComp = rst.Texto(QStringLiteral("CODCOMP"));
            // The line is compared by CODCOMP and NROCOMP when it has a CODCOMP, otherwise by its
            // own code and number. The key below always uses its own, since it has to find the row
            // again.
            const bool comprobante = !codComp.trimmed().isEmpty();
            r.Codigo = codigoDe(comprobante ? codComp : rst.Texto(QStringLiteral("CODIGO")));
            r.Numero = numeroDe(
                rst.Texto(comprobante ? QStringLiteral("NROCOMP") : QStringLiteral("NUMERO")));
            r.DH = dh;
            r.Importe = importe;
            r.Clave = ClaveMovimiento(
                fecha, rst.Texto(QStringLiteral("CODIGO")), rst.Texto(QStringLiteral("CASA")),
                rst.Texto(QStringLiteral("NUMERO")), rst.Texto(QStringLiteral("LETRA")),
                rst.Texto(QStringLiteral("RNG")));
            if (!RenglonesMovimientos.Agrego(r)) {
                m_c.interrumpido = true;
                return false;
            }
            // Tried at once, so when several book lines share a reference, the first in the
            // query's order that agrees takes the statement lines.
            primeraFase(qint16(RenglonesMovimientos.Cantidad - 1));
        }
        return true;
    }

    // The book line against every statement line left of its reference, all of them or none.
    void primeraFase(qint16 k)
    {
        RutinasPemrin::RenglonMovimiento &libro = RenglonesMovimientos[k];
        std::vector<qint16> grupo;
        double suma = 0;
        for (qint16 i = 0; i < RenglonesExtracto.Cantidad; ++i) {
            const RutinasPemrin::RenglonExtracto &e = RenglonesExtracto[i];
            if (quitado(e.Fecha) || e.Codigo != libro.Codigo || e.Numero != libro.Numero)
                continue;
            // One line over the limit leaves the book line unmatched, as a partial sum would prove
            // nothing.
            if (int(grupo.size()) == kMaximoGrupo)
                return;
            grupo.push_back(i);
            // Rounded at every step so that binary residue does not build up and the exact
            // comparison below can be relied on.
            suma = redondeo(suma + SignoExtracto(e.DH, e.Importe));
        }
        // A book "D" of 100 agrees with statement lines "H" 60 and "H" 40, since both sides give
        // +100. With no statement line the sum is 0, which only a zero amount equals.
        if (suma != redondeo(SignoLibros(libro.DH, libro.Importe)))
            return;
        sello(libro.Clave);
        quito(libro);
        for (qint16 i : grupo)
            quito(RenglonesExtracto[i]);
    }

    // Book lines that cancel each other under one reference, with no statement line.
    void segundaFase()
    {
        const qint16 cantidad = RenglonesMovimientos.Cantidad;
        for (qint16 k = 0; k < cantidad; ++k) {
            RutinasPemrin::RenglonMovimiento &libro = RenglonesMovimientos[k];
            if (quitado(libro.Fecha))
                continue;
            std::vector<qint16> grupo;
            double suma = 0;
            bool completo = true;
            // Only later rows are gathered, as earlier ones were already tried as the head. With
            // "D" 50, "D" 100 and "H" 100, the first fails (0 against 50) and stays, then the
            // second and third cancel.
            for (qint16 j = qint16(k + 1); j < cantidad; ++j) {
                const RutinasPemrin::RenglonMovimiento &otro = RenglonesMovimientos[j];
                if (quitado(otro.Fecha) || otro.Codigo != libro.Codigo ||
                    otro.Numero != libro.Numero)
                    continue;
                if (int(grupo.size()) == kMaximoGrupo) {
                    completo = false;
                    break;
                }
                grupo.push_back(j);
                // The sign is turned so that equality means a total of zero: a "D" of 100 is
                // cancelled by "H" 60 and "H" 40, which add up here to +100.
                suma = redondeo(suma - SignoLibros(otro.DH, otro.Importe));
            }
            if (!completo || suma != redondeo(SignoLibros(libro.DH, libro.Importe)))
                continue;
            sello(libro.Clave);
            for (qint16 j : grupo)
                sello(RenglonesMovimientos[j].Clave);
            quito(libro);
            for (qint16 j : grupo)
                quito(RenglonesMovimientos[j]);
        }
    }

    // One stamp and its audit, committed by themselves; a line another workstation stamped
    // with another date meanwhile keeps that stamp.
    void sello(const QString &clave)
    {
        // Without the stamping option the rows still leave the arrays, but the database is not
        // written.
        if (!m_c.Sella())
            return;
        Transaccion t(*ConexionGestion);
        qint32 afectados = 0;
        // Accepts a line with no stamp or with this statement's date, the same two cases that
        // cargoLibros loads as open.
        if (!t.Iniciada() ||
            !EscriboSello(PartesDe(clave), m_c.fechaExtracto, true, m_c.fechaExtracto, afectados))
            return;
        if (afectados == 0) {
            ++m_c.sellosRechazados;
            return;
        }
        // Written before the commit, so that the stamp and its audit go in together.
        RutinasSarvel::GraboAuditoria(QStringLiteral("CB"), QStringLiteral("F"), clave, {},
                                      QStringLiteral("MOVFDOSI"));
        t.commit();
    }

    Corrida &m_c;
};

} // namespace

QString ClaveMovimiento(const QDate &fecha, const QString &codigo, const QString &casa,
                        const QString &numero, const QString &letra, const QString &rng)
{
    // Pads but does not cut, so each value must fit its width: the parts start at 0, 8, 10, 14, 22
    // and 23, and a longer one would shift those after it.
    const auto ancho = [](const QString &t, int n) { return t.trimmed().leftJustified(n, u' '); };
    return fecha.toString(kFormatoClave) + ancho(codigo, 2) + ancho(casa, 4) + ancho(numero, 8) +
           ancho(letra, 1) + ancho(rng, 4);
}

PartesClave PartesDe(const QString &clave)
{
    // These offsets mirror the widths in ClaveMovimiento, so a change in one needs the same in the
    // other. RNG takes all that is left.
    return {QDate::fromString(clave.left(8), kFormatoClave),
            clave.mid(8, 2).trimmed(),
            clave.mid(10, 4).trimmed(),
            clave.mid(14, 8).trimmed(),
            clave.mid(22, 1).trimmed(),
            clave.mid(23).trimmed()};
}

bool EscriboSello(const PartesClave &linea, const QDate &nueva, bool abierta, const QDate &sellada,
                  qint32 &afectados)
{
    ClsMovfdosi m;
    // Runs on the shared connection and opens no transaction of its own; the caller decides on the
    // commit.
    m.setConexionActiva(*ConexionGestion);
    m.setFecha(linea.fecha);
    m.setCODIGO(linea.codigo);
    m.setCASA(linea.casa);
    m.setNUMERO(linea.numero);
    m.setLetra(linea.letra);
    m.setRNG(linea.rng);
    m.setFECCONCIL(nueva);
    return m.ActualizarConciliacionSi(abierta, sellada, afectados);
}

double SignoLibros(const QString &dh, double importe)
{
    // Any value other than "D", a blank included, counts as negative here and as positive in
    // SignoExtracto.
    return dh == QLatin1String("D") ? importe : -importe;
}

double SignoExtracto(const QString &dh, double importe)
{
    return dh == QLatin1String("D") ? -importe : importe;
}

bool PreparoCuenta(Corrida &c)
{
    ClsPlanctas plan;
    plan.setConexionActiva(*ConexionGestion);
    // On false the run's values are left as they came, since they are assigned only after this
    // check.
    if (c.cuenta.trimmed().isEmpty() || !plan.Leer(c.cuenta.trimmed()) ||
        plan.TIPOCUENTA().trimmed() != QLatin1String("B"))
        return false;
    c.cuenta = plan.NroCuenta().trimmed().leftJustified(12, u' ');
    c.tipoCuenta = plan.TIPOCUENTA().trimmed();
    c.monedaCuenta = plan.CODMONEDA().trimmed();
    // An "E" account is compared in foreign currency with 2 decimals, except under option "1",
    // which takes the local amounts and the company's decimals.
    const bool extranjera = c.monedaCuenta == QLatin1String("E") && c.opcion != QLatin1String("1");
    c.moneda = extranjera ? QStringLiteral("E") : QStringLiteral("L");
    c.decimales = extranjera ? 2 : int(DatosGenerales.DecimalImporte);
    return true;
}

GeneradorMovimientos &Generador()
{
    // Created empty on the first call and returned by reference, so a start-up routine can assign
    // to it whatever the order of initialisation.
    static GeneradorMovimientos generador;
    return generador;
}

bool ApareoMovimientos(Corrida &c)
{
    // The results are cleared first, so the same Corrida can be run again without carrying over an
    // earlier interruption or count.
    c.interrumpido = false;
    c.sellosRechazados = 0;
    c.saldoLibros = 0;
    Apareo(c).corro();
    return !c.interrumpido;
}

} // namespace Conciliacion
