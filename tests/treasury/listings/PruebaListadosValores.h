/*
 * Fills a test company with values and an analysis type, then gives the tests ways to print a
 * listing and look at the result. valor() and fila() insert the rows into VALOR and TABLAS.
 * enTexto() runs a print function into a file in the test's folder; lineas() builds on it and cuts
 * the heading off, while esperado() reads the fixture to compare with. escapo() instead drives a
 * real window through its buttons and checks the message boxes it showed.
 */
#pragma once

#include "CancelacionDePrueba.h"
#include "ListadoDePrueba.h"
#include "PruebaFondos.h"
#include "RutasDePrueba.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

// A company holding six values: four portfolio cheques of 100, 60, 50 and 40 due in March, a
// cheque in dollars due in May and a deposited document overdue in February; and a weekly
// analysis type of three columns (7, 14 and 30 days).
class PruebaListadosValores : public PruebaFondos
{
protected:
    // Filled by position, so the order of the fields counts: a row may stop early and take the
    // defaults, but to give a late field it must spell out all those before it. The dollar cheque
    // repeats the default estado and clase just to reach moneda and extranjero.
    struct Valor
    {
        const char *codigo;
        const char *numero;
        QDate fecha;
        QDate vence;
        double local;
        const char *clearing = "00";
        const char *banco = "007";
        const char *sucursal = "0001";
        const char *talon = "";
        const char *movimiento = "00000011";
        const char *origen = "Juan Perez";
        const char *ctaOrigen = "0000042";
        const char *estado = "C";
        const char *clase = "C";
        const char *moneda = "L";
        double extranjero = 0;
        // Invalid unless given; valor() then stores a null.
        QDate deposito = {};
        const char *destino = "";
        const char *cuit = "";
    };

    void SetUp() override
    {
        PruebaFondos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria del Sur");
        DatosGenerales.MonedaExt = QStringLiteral("Dolares");
        valor({"CH", "00000101", {2026, 3, 2}, {2026, 3, 14}, 100, "02", "007", "0001", "1234"});
        valor({"CH", "00000102", {2026, 3, 2}, {2026, 3, 16}, 60, "00", "011", "0001", "1235"});
        valor({"CH",
               "00000103",
               {2026, 3, 5},
               {2026, 3, 20},
               50,
               "01",
               "007",
               "0001",
               "88",
               "00000012",
               "Maria Gomez",
               "0000051"});
        valor({"CH",
               "00000104",
               {2026, 3, 5},
               {2026, 3, 31},
               40,
               "00",
               "015",
               "0002",
               "89",
               "00000012",
               "Maria Gomez",
               "0000051"});
        // The one row in currency E: 1,000 local stand beside 10 foreign, amounts far enough apart
        // to show which of the two a listing took.
        valor({"CH",
               "00000105",
               {2026, 3, 10},
               {2026, 5, 15},
               1000,
               "00",
               "007",
               "0001",
               "77",
               "00000014",
               "Juan Perez",
               "0000042",
               "C",
               "C",
               "E",
               10});
        valor({"DO",
               "00000201",
               {2026, 3, 10},
               {2026, 2, 28},
               250.5,
               "",
               "",
               "0001",
               "",
               "00000013",
               "Pedro Diaz",
               "0000043",
               "D",
               "D",
               "L",
               0,
               {2026, 3, 12},
               "Banco Uno"});
        fila(QStringLiteral("SI221010"),
             QStringLiteral("Semanal").leftJustified(30) + QLatin1Char('N'));
        fila(QStringLiteral("SI221011"), QStringLiteral("  7 Semana 1"));
        fila(QStringLiteral("SI221012"), QStringLiteral(" 14 Semana 2"));
        fila(QStringLiteral("SI221013"), QStringLiteral(" 30 Mes"));
    }

    void valor(const Valor &v)
    {
        // An invalid date is bound as a null that still carries the date type. FECHA does not pass
        // through here, so a row has to bring a valid one.
        const auto fecha = [](const QDate &d) {
            return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
        };
        const auto t = [](const char *c) { return QString::fromLatin1(c); };
        // clase goes into CDT and estado into CDE, the reverse of their order in Valor; the
        // nineteen values must keep the order of the placeholders.
        inserto(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,FECHA,TALON,CODIGO,"
                               "CASA,NUMERO,CLEARING,BANCO,MONEDA,CDT,CDE,ORIGEN,DESTINO,CTAORIGEN,"
                               "CTADESTINO,FVTO,FECDEN,IMPLOCAL,IMPEXTR,CUITFIRM) VALUES "
                               "(?,?,?,?,?,'RC','0001',?,?,?,?,?,?,?,?,?,'',?,?,?,?,?)"),
                {t(v.codigo), t(v.sucursal), t(v.numero), v.fecha, t(v.talon), t(v.movimiento),
                 t(v.clearing), t(v.banco), t(v.moneda), t(v.clase), t(v.estado), t(v.origen),
                 t(v.destino), t(v.ctaOrigen), fecha(v.vence), fecha(v.deposito), v.local,
                 v.extranjero, t(v.cuit)});
    }
    void fila(const QString &clave, const QString &funcion)
    {
        inserto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                {clave, funcion});
    }

    // A run of the window into a text file stopped with Escape as soon as it began, the question
    // answered `respuesta`: "Desea Interrumpir el Proceso?" under "Listados" with No preselected,
    // then the end under the listing's title `titulo`, interrupted only on a Yes, the window ready
    // for another run. The listing kept comes back; nothing when none was.
    std::optional<QByteArray> escapo(QWidget &ventana, Dialogos::Respuesta respuesta,
                                     const QString &titulo)
    {
        // The name is given without its ending, and the listing is looked for with .txt added. A
        // file left by an earlier run is removed first, or it would pass for one kept by this run.
        const QString archivo = m_dir.filePath(QStringLiteral("ventana"));
        QFile::remove(archivo + QStringLiteral(".txt"));
        // Both buttons are used without a check, so the window must own push buttons with these
        // object names.
        auto *aceptar = ventana.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
        ListadoDePrueba::RespondoSalida(archivo);
        // Earlier boxes are forgotten so that the two counted below belong to this run.
        dialogos.olvido();
        dialogos.respondo(respuesta);
        {
            // Its block holds the click alone, so it is gone before the results are looked at.
            const CancelacionAlEmpezar usuario(
                *aceptar, *ventana.findChild<QPushButton *>(QStringLiteral("CMDCancelar")),
                CancelacionAlEmpezar::Tecla::Escape);
            aceptar->click();
        }
        const bool si = respuesta == Dialogos::Respuesta::Si;
        // ASSERT_ macros need a function returning void, so this one goes on after a wrong count;
        // the if keeps the indexes below in range.
        EXPECT_EQ(dialogos.mostrados().size(), 2);
        if (dialogos.mostrados().size() == 2) {
            const Dialogos::Mensaje &pregunta = dialogos.mostrados()[0];
            EXPECT_EQ(pregunta.texto, QStringLiteral("Desea Interrumpir el Proceso?"));
            EXPECT_EQ(pregunta.titulo, QStringLiteral("Listados"));
            EXPECT_EQ(pregunta.porDefecto, Dialogos::Respuesta::No);
            EXPECT_EQ(dialogos.mostrados()[1].texto, si ? QStringLiteral("Proceso Interrumpido")
                                                        : QStringLiteral("Proceso Terminado"));
            EXPECT_EQ(dialogos.mostrados()[1].titulo, titulo);
        }
        EXPECT_TRUE(aceptar->isEnabled());
        EXPECT_TRUE(ventana.isVisible());
        QFile hecho(archivo + QStringLiteral(".txt"));
        if (!hecho.open(QIODevice::ReadOnly))
            return std::nullopt;
        return hecho.readAll();
    }

    // The listing into a text file, read back as it was written; nothing when no file was kept.
    template <typename Pedido, typename Imprimo>
    std::optional<QByteArray> enTexto(
        Imprimo imprimo, const Pedido &p, bool &impreso,
        const std::function<bool()> &interrumpo = [] { return false; })
    {
        // The print function receives the open listing, the request and the question whether to
        // stop, which is answered no unless the test brings its own.
        return ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("listado.txt")),
            [&](RegistroListado &r) { return imprimo(r, p, interrumpo); }, impreso, 66);
    }
    // The lines of a listing, CR LF ends taken off, from the first line after the heading's
    // closing rule (and the empty line after it, when there is one).
    template <typename Pedido, typename Imprimo>
    QStringList lineas(Imprimo imprimo, const Pedido &p)
    {
        bool impreso = false;
        const std::optional<QByteArray> t = enTexto(imprimo, p, impreso);
        if (!t)
            return {};
        // The last line end leaves an empty element after split(), which is no line of the
        // listing.
        QStringList l = QString::fromLatin1(*t).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        const QString raya(131, QLatin1Char('-'));
        // indexOf() compares whole lines: the first rule of 131 dashes opens the heading and the
        // next closes it. With fewer than two the result is -1, and mid(0) keeps the whole text.
        // Only the first heading is cut, so one on a later page would stay among the lines.
        const qsizetype cierre = l.indexOf(raya, l.indexOf(raya) + 1);
        l = l.mid(cierre + 1);
        if (!l.isEmpty() && l.first().isEmpty())
            l.removeFirst();
        return l;
    }
    static QByteArray esperado(const char *archivo)
    {
        QFile f(RutasDePrueba::Fixture(QStringLiteral("listados_valores/") +
                                       QString::fromLatin1(archivo)));
        // A fixture that does not open marks the test as failed and gives no bytes; the caller
        // still goes on to its comparison.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        return f.readAll();
    }
};
