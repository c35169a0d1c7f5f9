/*
 * Adds card coupons, and the code tables they refer to, to the test company that the base class
 * has already filled with cheques. Rows of TABLAS go in first through fila() and plan(), then each
 * coupon goes into VALOR through cupon(). A test takes its request from proyeccion(), changes what
 * it needs and passes it to lineas(), which prints into a text file and gives back the lines of
 * the body.
 */
#pragma once

#include "ListadosTarjetas.h"
#include "PruebaListadosValores.h"

// Two Visa coupons (3 % kept, paid 30 days on and every 30 days, on the 5th and the 20th) and a
// Master coupon (nothing kept, paid 10 days on, no payment days); a monthly analysis type.
class PruebaListadosTarjetas : public PruebaListadosValores
{
protected:
    void SetUp() override
    {
        PruebaListadosValores::SetUp();
        // A fatal failure or a skip inside the base SetUp() only returns from that call, so it is
        // asked about here before inserting into a company that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        fila(QStringLiteral("SI341TJ"), plan("Tarjeta Visa", "3.00", 30, 30, {5, 20, 0, 0}));
        fila(QStringLiteral("SI341TM"), plan("Tarjeta Master", "0", 10, 30, {0, 0, 0, 0}));
        fila(QStringLiteral("SI351VIS"), QStringLiteral("Visa"));
        fila(QStringLiteral("SI351MAS"), QStringLiteral("Master"));
        // The row ending in 0 holds the type's name and, after 30 places, its letter; those ending
        // in 1 to 3 hold the columns.
        fila(QStringLiteral("SI221020"),
             QStringLiteral("Mensual").leftJustified(30) + QLatin1Char('S'));
        fila(QStringLiteral("SI221021"), QStringLiteral("  1 Mes 1"));
        fila(QStringLiteral("SI221022"), QStringLiteral("  2 Mes 2"));
        fila(QStringLiteral("SI221023"), QStringLiteral("  3 Mes 3"));
        cupon({"TJ",
               "00000301",
               {2026, 3, 8},
               {2026, 4, 10},
               {2026, 3, 10},
               "4567",
               "00000021",
               "VIS",
               "3",
               "123456",
               "Juan Perez",
               300,
               3});
        cupon({"TJ",
               "00000302",
               {2026, 3, 12},
               {2026, 4, 12},
               {2026, 3, 12},
               "4568",
               "00000022",
               "VIS",
               "1",
               "123457",
               "Juan Perez",
               100,
               1.25});
        cupon({"TM",
               "00000303",
               {2026, 3, 15},
               {2026, 4, 15},
               {2026, 3, 15},
               "4569",
               "00000023",
               "MAS",
               "1",
               "777777",
               "Maria Gomez",
               50,
               0.5});
    }
    // A value code's row: its name, the commission, the days to the first payment and between
    // installments and the four payment days, each in its place.
    static QString plan(const char *nombre, const char *comision, int primero, int entre,
                        std::array<int, 4> dias)
    {
        // Fixed widths: 18, 7, a blank and six numbers of 3, 44 characters in all; the 5 and 20 of
        // Visa's payment days stand as "  5 20". Nothing is cut, so a longer name would push every
        // later field out of place.
        QString f = QString::fromLatin1(nombre).leftJustified(18) +
                    QString::fromLatin1(comision).rightJustified(7) + QLatin1Char(' ') +
                    QString::number(primero).rightJustified(3) +
                    QString::number(entre).rightJustified(3);
        for (int d : dias)
            f += QString::number(d).rightJustified(3);
        return f;
    }
    struct Cupon
    {
        const char *codigo, *numero;
        QDate fecha, vence, presentacion;
        const char *talon, *movimiento, *tarjeta, *cuotas, *autorizacion, *origen;
        double local, extranjero;
    };
    void cupon(const Cupon &c)
    {
        const auto t = [](const char *s) { return QString::fromLatin1(s); };
        // The values follow the column list, not the order of Cupon: the card goes into BANCO, and
        // the due and presentation dates come after ORIGEN, as FVTO and FECDEN.
        inserto(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,FECHA,TALON,CODIGO,"
                               "CASA,NUMERO,BANCO,CANTCUOTAS,AUTORIZ,CODRECH,ORIGEN,FVTO,FECDEN,"
                               "IMPLOCAL,IMPEXTR,CDT,CDE,MONEDA) VALUES "
                               "(?,'0001',?,?,?,'RC','0001',?,?,?,?,'',?,?,?,?,?,'T','D','L')"),
                {t(c.codigo), t(c.numero), c.fecha, t(c.talon), t(c.movimiento), t(c.tarjeta),
                 t(c.cuotas), t(c.autorizacion), t(c.origen), c.vence, c.presentacion, c.local,
                 c.extranjero});
    }
    static ListadosTarjetas::Pedido proyeccion()
    {
        ListadosTarjetas::Pedido p;
        p.referencia = QDate(2026, 4, 1);
        p.analisis = QStringLiteral("2");
        return p;
    }
    QStringList lineas(const ListadosTarjetas::Pedido &p)
    {
        // This overload hides the base templates of the same name, so the call has to be
        // qualified.
        return PruebaListadosValores::lineas(&ListadosTarjetas::Imprimo, p);
    }
};
