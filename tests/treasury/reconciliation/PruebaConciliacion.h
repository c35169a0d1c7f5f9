/*
 * Prepares a company with auditing and key control switched on, and lets reconciliation tests
 * write their data straight into the tables. A test adds an account, a statement header with its
 * lines, and book lines, and then gets a prepared run from corrida() to hand to the matching.
 * Results are read from two places: the lines still unmatched from the global arrays of
 * RutinasPemrin, and the stamps and audit rows from the database. Those arrays and the login
 * settings are shared by the whole process, so TearDown() resets them before the base closes the
 * test.
 */
#pragma once

#include "ApareoConciliacion.h"
#include "Auditoria.h"
#include "PerfilUsuario.h"
#include "PruebaFondos.h"
#include "RutinasPemrinConciliacion.h"

#include <QDate>
#include <QStringList>

// A company audited under a login, with bank accounts, their statements and book lines as the
// reconciliation's tests give them; every book line is of branch "0001" and letter "X".
class PruebaConciliacion : public PruebaFondos
{
protected:
    // Statement and book dates coincide, so lines written with the defaults fall on the dates of a
    // default corrida().
    static inline const QDate kExtracto{2026, 3, 31};
    static inline const QDate kContable{2026, 3, 31};

    void SetUp() override
    {
        PruebaFondos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.Audit = true;
        ControlDeClaves = true;
        PerfilUsuario = QStringLiteral("ANA     1");
    }
    void TearDown() override
    {
        // The arrays would otherwise keep this test's unmatched lines, and librosQuedan() and
        // extractoQueda() would report them in the next one.
        RutinasPemrin::RenglonesExtracto.Libero();
        RutinasPemrin::RenglonesMovimientos.Libero();
        // Needs the connection, so it goes before the base TearDown().
        ConexionGestion->NMOD.clear();
        DatosGenerales.Audit = false;
        ControlDeClaves = false;
        PerfilUsuario.clear();
        PruebaFondos::TearDown();
    }

    void banco(const QString &numero, const QString &moneda = QStringLiteral("L"))
    {
        inserto(QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CODMONEDA) "
                               "VALUES (?,'B',?,?)"),
                {numero, QString(QStringLiteral("Banco ") + numero), moneda});
    }
    // The header of a statement. Its lines are tied to it by date and account, so a test that
    // passes another date here must pass the same one to lineaExtracto().
    void extracto(const QString &cuenta, double anterior, double actual,
                  const QDate &fecha = kExtracto)
    {
        inserto(QStringLiteral("INSERT INTO EXTRACTC (FECHA,CUENTA,SALDOANT,SALDOACT,TEXTO) "
                               "VALUES (?,?,?,?,'Extracto')"),
                {fecha, cuenta, anterior, actual});
    }
    // The amount goes in as given, with the side told by dh. The one date fills both FECHA and
    // FECHARNG.
    void lineaExtracto(const QString &cuenta, const QString &rng, const QString &codigo,
                       const QString &numero, const QString &dh, double importe,
                       const QDate &fecha = kExtracto)
    {
        inserto(QStringLiteral("INSERT INTO EXTRACTI (FECHA,CUENTA,RNG,FECHARNG,CODEXT,CODCONT,"
                               "NROCOMP,DH,IMPORTE) VALUES (?,?,?,?,'01',?,?,?,?)"),
                {fecha, cuenta, rng, fecha, codigo, numero, dh, importe});
    }
    // A test sets only the fields it cares about. Left alone, a line is a debit of 0 that is open,
    // with no related voucher and no due date.
    struct Libro
    {
        QDate fecha = kContable;
        QString codigo = QStringLiteral("MB");
        QString numero;
        QString rng = QStringLiteral("0001");
        QString dh = QStringLiteral("D");
        double importe = 0;
        QString codComp = {};
        QString nroComp = {};
        QDate conciliada = {};
        double extranjero = 0;
        QDate vencimiento = {};
    };
    void libro(const QString &cuenta, const Libro &l)
    {
        // Amounts are stored twice, plain and signed: an "H" line of 250 gets IMPLOCAL 250 and
        // IMPSLOCAL -250. Any side other than "D" counts as negative.
        const double signo = l.dh == QLatin1String("D") ? 1 : -1;
        // Empty texts and invalid dates are written as NULL, not as blanks. sello() relies on this
        // to tell an open line from a stamped one.
        inserto(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,"
                               "DH,IMPLOCAL,IMPSLOCAL,IMPEXTR,IMPSEXTR,CODCOMP,NROCOMP,FECCONCIL,"
                               "FVTO) VALUES (?,?,'0001',?,'X',?,?,?,?,?,?,?,?,?,?,?)"),
                {l.fecha, l.codigo, l.numero, l.rng, cuenta, l.dh, l.importe, signo * l.importe,
                 l.extranjero, signo * l.extranjero,
                 l.codComp.isEmpty() ? QVariant() : QVariant(l.codComp),
                 l.nroComp.isEmpty() ? QVariant() : QVariant(l.nroComp),
                 l.conciliada.isValid() ? QVariant(l.conciliada) : QVariant(),
                 l.vencimiento.isValid() ? QVariant(l.vencimiento) : QVariant()});
    }
    // The stamp of the book line of that number and line ("<vacía>" when open).
    QString sello(const QString &numero, const QString &rng = QStringLiteral("0001"))
    {
        // The account is not part of the search, so a test with several accounts should give their
        // book lines different numbers.
        const QVariant v =
            campo(QStringLiteral("SELECT FECCONCIL FROM MOVFDOSI WHERE NUMERO=? AND RNG=?"),
                  {numero, rng});
        return v.isNull() ? QStringLiteral("<vacía>") : v.toDate().toString(Qt::ISODate);
    }
    // The run of an option for the account, its values as the window fills them.
    Conciliacion::Corrida corrida(const QString &cuenta, const QString &opcion,
                                  const QDate &contable = kContable)
    {
        Conciliacion::Corrida c;
        c.opcion = opcion;
        c.titulo = QStringLiteral("Prueba");
        c.fechaExtracto = kExtracto;
        c.fechaContable = contable;
        c.cuenta = cuenta;
        // ASSERT cannot be used in a function that returns a value, so a failed preparation is
        // recorded and the run is still returned.
        EXPECT_TRUE(Conciliacion::PreparoCuenta(c)) << cuenta.toStdString();
        return c;
    }
    // What the matching left: the book lines by their number, the statement lines by theirs.
    static QStringList librosQuedan()
    {
        QStringList n;
        // Follows the order of the array, and gives an empty list when nothing is left. The number
        // is taken out of the line's composite key.
        for (qint16 i = 0; i < RutinasPemrin::RenglonesMovimientos.Cantidad; ++i)
            n << Conciliacion::PartesDe(RutinasPemrin::RenglonesMovimientos[i].Clave).numero;
        return n;
    }
    static QStringList extractoQueda()
    {
        QStringList n;
        for (qint16 i = 0; i < RutinasPemrin::RenglonesExtracto.Cantidad; ++i)
            n << RutinasPemrin::RenglonesExtracto[i].Rng;
        return n;
    }
    // Counts over the whole company, whatever the account or line, so it includes every such
    // operation the test has made so far.
    int auditadas(const char *operacion)
    {
        return filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='CB' AND "
                                    "OPERACION=? AND TABLA='MOVFDOSI'"),
                     {QString::fromLatin1(operacion)});
    }
};
