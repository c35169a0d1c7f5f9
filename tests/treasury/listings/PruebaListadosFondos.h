#pragma once

#include "FRMPantalla.h"
#include "ListadoDePrueba.h"
#include "ListadosFondos.h"
#include "PruebaFondos.h"
#include "RutasDePrueba.h"
#include "VentanasDePrueba.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

// A company with a cash account, a bank account and a suppliers' account (which keeps no
// balance of its own), an opening before the year and two vouchers in it: a cheque paid to a
// supplier in March and a customer's cash in May.
class PruebaListadosFondos : public PruebaFondos
{
protected:
    void SetUp() override
    {
        PruebaFondos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria del Sur");
        DatosGenerales.Direccion = QStringLiteral("Av. Mitre 100");
        DatosGenerales.Localidad = QStringLiteral("Quilmes");
        DatosGenerales.Provincia = QStringLiteral("Buenos Aires");
        DatosGenerales.PAIS.clear();
        plan(QStringLiteral("1001"), QStringLiteral("E"), QStringLiteral("Caja"),
             QStringLiteral("1.1.01"));
        plan(QStringLiteral("2001"), QStringLiteral("B"), QStringLiteral("Banco Uno"),
             QStringLiteral("1.1.02"));
        plan(QStringLiteral("3001"), QStringLiteral("C"), QStringLiteral("Proveedores"),
             QStringLiteral("2.1.01"));
        const QDate apertura(2025, 12, 20), pago(2026, 3, 10), cobro(2026, 5, 15);
        cabeza(apertura, QStringLiteral("AP"), QStringLiteral("00000003"),
               QStringLiteral("Apertura"));
        linea({apertura, "AP", "00000003", "0001", "1001", 1000});
        linea({apertura, "AP", "00000003", "0002", "2001", 2000});
        linea({apertura, "AP", "00000003", "0003", "3001", -3000});
        cabeza(pago, QStringLiteral("OP"), QStringLiteral("00000001"),
               QStringLiteral("Pago a proveedor"));
        linea({pago, "OP", "00000001", "0001", "3001", 500, {}, "Factura 12"});
        linea({pago,
               "OP",
               "00000001",
               "0002",
               "2001",
               -500,
               QDate(2026, 3, 16),
               {},
               "CH",
               "00000123",
               "48"});
        cabeza(cobro, QStringLiteral("RC"), QStringLiteral("00000002"), QStringLiteral("Cobranza"));
        linea({cobro, "RC", "00000002", "0001", "1001", 1200});
        linea({cobro,
               "RC",
               "00000002",
               "0002",
               "3001",
               -1200,
               {},
               "Cobro",
               {},
               {},
               {},
               "C",
               "0000042"});
    }

    struct Linea
    {
        QDate fecha;
        const char *codigo;
        const char *numero;
        const char *rng;
        const char *cuenta;
        double importe;
        QDate vencimiento = {};
        const char *concepto = "";
        const char *valor = "";
        const char *nroValor = "";
        const char *clearing = "";
        const char *copasoc = "";
        const char *ctaasoc = "";
        double extranjero = 0;
    };
    // A movement line: its key, account, signed local amount (positive a debit) and the rest.
    void linea(const Linea &l)
    {
        inserto(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,DH,"
                               "IMPLOCAL,IMPSLOCAL,IMPEXTR,IMPSEXTR,FVTO,CONCEPTO,CODCOMP,NROCOMP,"
                               "CLEARING,COPASOC,CTAASOC) VALUES "
                               "(?,?,'0001',?,'X',?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {l.fecha, QString::fromLatin1(l.codigo), QString::fromLatin1(l.numero),
                 QString::fromLatin1(l.rng), QString::fromLatin1(l.cuenta),
                 l.importe < 0 ? QStringLiteral("H") : QStringLiteral("D"), qAbs(l.importe),
                 l.importe, qAbs(l.extranjero),
                 l.importe < 0 ? -qAbs(l.extranjero) : qAbs(l.extranjero),
                 l.vencimiento.isValid() ? QVariant(l.vencimiento)
                                         : QVariant(QMetaType(QMetaType::QDate)),
                 QString::fromLatin1(l.concepto), QString::fromLatin1(l.valor),
                 QString::fromLatin1(l.nroValor), QString::fromLatin1(l.clearing),
                 QString::fromLatin1(l.copasoc), QString::fromLatin1(l.ctaasoc)});
    }
    void plan(const QString &numero, const QString &tipo, const QString &nombre,
              const QString &contable, const QString &moneda = QStringLiteral("L"))
    {
        inserto(QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CODMONEDA,"
                               "CTCONTABLE) VALUES (?,?,?,?,?)"),
                {numero, tipo, nombre, moneda, contable});
    }
    void fila(const QString &clave, const QString &funcion)
    {
        inserto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                {clave, funcion});
    }
    // The direct printer's compressed and normal pitch (SI and DC2) and its eighth- and
    // sixth-of-an-inch spacing (ESC 0 and ESC 2).
    void codigosDeImpresora()
    {
        inserto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'LPTS1031'"), {});
        defino(QStringLiteral("03"), 1, {{1, QStringLiteral("015")}, {36, QStringLiteral("018")}});
        defino(QStringLiteral("03"), 3,
               {{1, QStringLiteral("027048")}, {36, QStringLiteral("027050")}});
    }
    // Every byte the direct printer received.
    QByteArray bytesRecibidos() const
    {
        QFile f(m_puerto);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The whole year, at level 1, in local currency.
    static ListadosFondos::Pedido pedido(int tipo, const QString &item)
    {
        ListadosFondos::Pedido p;
        p.tipo = tipo;
        p.item = item;
        p.desde = QDate(2026, 1, 1);
        p.hasta = QDate(2026, 12, 31);
        return p;
    }
    // The listing into a text file, read back as it was written; nothing when no file was kept.
    std::optional<QByteArray> enTexto(
        const ListadosFondos::Pedido &p, bool &impreso,
        const std::function<bool()> &cancelo = [] { return false; })
    {
        return ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("listado.txt")),
            [&](RegistroListado &r) { return ListadosFondos::Imprimo(r, p, cancelo); }, impreso,
            66);
    }
    // A run of two pages on the screen: going on past the first shows both and the run ends
    // well; a stop at the first shows it alone and ends the run as stopped.
    struct DosPaginas
    {
        const char *boton;
        int vistas;
        bool bien;
    };
    static constexpr DosPaginas kDosPaginas[] = {{"CMDContinuar", 2, true},
                                                 {"CMDCancelar", 1, false}};
    // The listing on the screen, each page answered with the viewer's `boton` as it shows (three
    // at most): the text of each page shown, and what the run answered.
    std::pair<QStringList, bool> enPantalla(const ListadosFondos::Pedido &p, const char *boton)
    {
        QStringList paginas;
        std::function<void()> atiendo = [&] {
            alMostrarse<FRMPantalla>([&](FRMPantalla *v) {
                paginas << v->findChild<QPlainTextEdit *>()->toPlainText();
                if (paginas.size() < 3)
                    atiendo();
                v->findChild<QPushButton *>(QString::fromLatin1(boton))->click();
            });
        };
        atiendo();
        RegistroListado r;
        r.Destino = QStringLiteral("P");
        r.PararPorHoja = 1;
        r.Fecha = QStringLiteral("17/12/2026");
        RutinasImpresion::AbroListado(r);
        const bool bien = ListadosFondos::Imprimo(r, p, [] { return false; });
        return {paginas, bien};
    }
    // The lines of the listing, CR LF ends taken off; the heading's eight lines skipped when
    // `sinCabeza`.
    QStringList lineas(const ListadosFondos::Pedido &p, bool sinCabeza = true)
    {
        bool impreso = false;
        const std::optional<QByteArray> t = enTexto(p, impreso);
        EXPECT_TRUE(t.has_value());
        QStringList l = QString::fromLatin1(t.value_or(QByteArray()))
                            .remove(QLatin1Char('\r'))
                            .split(QLatin1Char('\n'));
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        const qsizetype cabeza = l.indexOf(QString()) + 1;
        return sinCabeza ? l.mid(cabeza) : l;
    }
    static QByteArray esperado(const char *archivo)
    {
        QFile f(RutasDePrueba::Fixture(QStringLiteral("listados_fondos/") +
                                       QString::fromLatin1(archivo)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        return f.readAll();
    }
};
