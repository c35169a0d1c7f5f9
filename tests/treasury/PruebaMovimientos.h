/*
 * Sets up a company with accounts and coded-table rows for the fund movement tests, and gives them
 * short ways to build a line and put it through the checks. SetUp inserts the rows and leaves a
 * movement key in m_clave, which valida and verifico pass on. cheque and efectivo only build data
 * in memory, while valor and cabecera write to the database. SetUp also changes global settings,
 * which TearDown puts back.
 */
#pragma once

#include "Auditoria.h"
#include "ClsPlanctas.h"
#include "MovimientoFondos.h"
#include "PerfilUsuario.h"
#include "PruebaFondos.h"
#include "RenglonFondos.h"

#include <QList>

#include <utility>

// A company with the accounts, value codes and movement codes that the fund movement tests
// use: a bank BCO1, values VAL, cash CAJA and contra CONTRA; customers' cheques "CH", own
// cheques "CP" and the deposits' contra code "DP"; payment orders "OP" and bank deposits "BD",
// whose contra account and code are CONTRA and "DP".

inline const QDate kDiaRenglones(2026, 3, 2);

// A FUNCION text with the texts at their 1-based positions.
inline QString funcionCon(const QList<std::pair<int, QString>> &campos)
{
    // Each text overwrites as many blanks as it has characters, so the later positions do not
    // shift. "CONTRA" at 86 fills positions 86 to 91 and "DP" at 99 the last two; a text running
    // past 100 would lengthen the result.
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos)
        f.replace(posicion - 1, texto.size(), texto);
    return f;
}

class PruebaMovimientos : public PruebaFondos
{
protected:
    using Clave = MovimientoFondos::Clave;
    using Campo = RenglonFondos::Campo;
    using Datos = RenglonFondos::Datos;

    void SetUp() override
    {
        PruebaFondos::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function, so it has
        // to be asked for here before inserting anything.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.Audit = true;
        ControlDeClaves = true;
        PerfilUsuario = QStringLiteral("ANA     9");
        cuenta(QStringLiteral("BCO1"), QStringLiteral("B"));
        cuenta(QStringLiteral("VAL"), QStringLiteral("V"));
        cuenta(QStringLiteral("CAJA"), QStringLiteral("E"));
        cuenta(QStringLiteral("CONTRA"), QStringLiteral("Y"));
        // Customers' cheques, own cheques and the contra code of deposits.
        filaTablas(QStringLiteral("SI341CH"), funcionCon({{1, QStringLiteral("Cheques")},
                                                          {16, QStringLiteral("C")},
                                                          {18, QStringLiteral("C")}}));
        filaTablas(QStringLiteral("SI341CP"), funcionCon({{1, QStringLiteral("Propios")},
                                                          {16, QStringLiteral("P")},
                                                          {18, QStringLiteral("C")}}));
        filaTablas(QStringLiteral("SI341DP"), funcionCon({{1, QStringLiteral("Depositos")},
                                                          {16, QStringLiteral("N")},
                                                          {18, QStringLiteral("C")}}));
        filaTablas(QStringLiteral("SI121OP"), funcionCon({{1, QStringLiteral("Orden de Pago")},
                                                          {16, QStringLiteral("OP")},
                                                          {19, QStringLiteral("1")},
                                                          {21, QStringLiteral("0")}}));
        // Positions 86 and 99 name the account CONTRA and the SI341 row DP inserted above, so
        // renaming either of them means changing it here too.
        filaTablas(QStringLiteral("SI121BD"), funcionCon({{1, QStringLiteral("Deposito")},
                                                          {16, QStringLiteral("BD")},
                                                          {19, QStringLiteral("2")},
                                                          {86, QStringLiteral("CONTRA")},
                                                          {99, QStringLiteral("DP")}}));
        m_clave = {kDiaRenglones, QStringLiteral("OP"), QStringLiteral("0001"),
                   QStringLiteral("00000001"), QStringLiteral("F")};
    }
    void TearDown() override
    {
        // Runs even when SetUp returned early. These are globals that outlive the fixture; NMOD is
        // cleared as well, though SetUp does not set it, so that a value left by a test does not
        // reach the next.
        DatosGenerales.Audit = false;
        ControlDeClaves = false;
        DatosGenerales.NMOD.clear();
        PerfilUsuario.clear();
        PruebaFondos::TearDown();
    }

    // The header written through the header step.
    void cabecera(Clave &clave)
    {
        // The assertion only leaves this helper; a test that cannot go on without its header has
        // to check for the fatal failure itself.
        ASSERT_EQ(MovimientoFondos::GraboCabecera(clave, {}), MovimientoFondos::Cabecera::Grabada);
    }
    // A value line as the line tab leaves it: a received cheque debited on VAL by default.
    static Datos cheque(const QString &rng, const QString &numero, double importe,
                        const QString &cuenta = QStringLiteral("VAL"),
                        const QString &dh = QStringLiteral("D"),
                        const QString &codigo = QStringLiteral("CH"))
    {
        Datos d;
        d.rng = rng;
        d.cuenta = cuenta;
        d.dh = dh;
        d.local = importe;
        d.codComp = codigo;
        d.sucComp = QStringLiteral("0001");
        d.nroComp = numero;
        d.fvto = kDiaRenglones;
        d.fecEmision = kDiaRenglones;
        return d;
    }
    static Datos efectivo(const QString &rng, double importe, const QString &dh)
    {
        Datos d;
        d.rng = rng;
        d.cuenta = QStringLiteral("CAJA");
        d.dh = dh;
        d.local = importe;
        return d;
    }
    // Code "CH" and branch "0001" are also the defaults of cheque, so a line built with the same
    // number refers to this row. The issue date stays at kDiaRenglones even when another due date
    // is given.
    void valor(const QString &numero, const QString &estado, double importe,
               const QDate &vencimiento = kDiaRenglones)
    {
        inserto(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,CDE,CDT,IMPLOCAL,"
                               "IMPEXTR,FVTO,FECEMISION,MONEDA,CTAORIGEN,ORIGEN,COPORIGEN) VALUES "
                               "('CH','0001',?,?,'C',?,0,?,?,'L','0000007','Cliente Siete','C')"),
                {numero, estado, importe, vencimiento, kDiaRenglones});
    }
    // Looks the value up by number alone, so a test should not repeat a number under another code
    // or branch.
    QString estadoDe(const QString &numero)
    {
        return campo(QStringLiteral("SELECT CDE FROM VALOR WHERE NROVALOR = ?"), {numero})
            .toString()
            .trimmed();
    }
    QStringList mensajes() const
    {
        QStringList l;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            l << m.texto;
        return l;
    }
    bool valida(Datos &d, const QString &leido = {})
    {
        // One ClsPlanctas goes through the three calls in this order, account first, then code,
        // then value. The first two are expected to pass, and only the result of ValidoValor is
        // returned; EXPECT is used because ASSERT cannot return from a function that gives back a
        // bool.
        ClsPlanctas c;
        EXPECT_TRUE(RenglonFondos::ValidoCuenta(c, d.cuenta));
        EXPECT_TRUE(RenglonFondos::ValidoCodigo(c, d.codComp, d.dh));
        return RenglonFondos::ValidoValor(m_clave, c, d, leido);
    }
    Campo verifico(Datos &d)
    {
        ClsPlanctas c;
        return RenglonFondos::VerificoRenglon(m_clave, c, d, {}, true);
    }

    Clave m_clave;
};
