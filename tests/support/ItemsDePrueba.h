#pragma once

#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EstacionDePrueba.h"
#include "ListaDeSeleccion.h"
#include "ListadoDePrueba.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

// What the tests of the two items listings (the items invoiced, the items received) and of
// their windows set up and check alike.
namespace ItemsDePrueba {

// A listing's company: its name, no country, amounts and prices in two decimals (three in the
// foreign currency), whole quantities, articles of one level of six, three articles, the sale
// condition "01" and the carrier "001"; the request covers March 2026, every carrier and is
// valued. `Pedido` is the side's request, `imprimo` its run, `archivo` the text file's name.
template <class Pedido,
          bool (*imprimo)(RegistroListado &, const Pedido &, const std::function<bool()> &)>
class Listado : public EstacionDePrueba
{
protected:
    explicit Listado(const char *archivo) : m_archivo(QLatin1String(archivo)) {}

    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos.emplace(DatosGenerales);
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria del Sur");
        DatosGenerales.PAIS.clear();
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 3;
        DatosGenerales.DecimalCantidades = 0;
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        for (const char *a : {"'A00001','Clavos'", "'A00002','Tornillos'", "'A00003','Tuercas'"})
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES (%1)")
                        .arg(QLatin1String(a)));
        filaTablas(QStringLiteral("SI08101"), funcionTablas({{1, "Contado"}}));
        filaTablas(QStringLiteral("SI071001"), funcionTablas({{1, "Expreso Sur"}}));
        m_pedido.desde = QDate(2026, 3, 1);
        m_pedido.hasta = QDate(2026, 3, 31);
        m_pedido.hastaTransporte = QStringLiteral("999");
        m_pedido.valorizado = true;
    }
    void TearDown() override
    {
        if (m_datos)
            DatosGenerales = *m_datos;
        EstacionDePrueba::TearDown();
    }

    // The listing in a text file (of `lineas` lines a page up to page `hastaHoja`, when given);
    // nothing when no file was kept.
    std::optional<QByteArray> enTexto(
        const Pedido &p, const std::function<bool()> &cancelo = [] { return false; },
        int lineas = 0, int hastaHoja = 0)
    {
        return ListadoDePrueba::EnTexto(
            m_dir.filePath(m_archivo + QStringLiteral(".txt")),
            [&](RegistroListado &r) { return imprimo(r, p, cancelo); }, m_impreso, lineas,
            hastaHoja);
    }
    QString texto(const Pedido &p)
    {
        return QString::fromLatin1(enTexto(p).value_or(QByteArray())).remove(QLatin1Char('\r'));
    }
    Pedido pedido(const char *orden, int nivel = 1) const
    {
        Pedido p = m_pedido;
        p.orden = QLatin1String(orden);
        p.nivel = nivel;
        return p;
    }
    // The listing in a workbook, its first sheet's cells.
    LibroDeCalculo::Celdas enLibro(const Pedido &p)
    {
        return ListadoDePrueba::EnLibro(
            m_dir.filePath(m_archivo + QStringLiteral(".xlsx")), dialogos,
            [&p](RegistroListado &r) { return imprimo(r, p, [] { return false; }); }, 0);
    }

    std::optional<struct DatosGenerales> m_datos;
    Pedido m_pedido;
    bool m_impreso = false;

private:
    QString m_archivo;
};

// The summary's column headings after "Importe Total" under each country's heading.
struct ColaDelPais
{
    const char *pais;
    const char *cola;
};
inline constexpr ColaDelPais kColasDelPais[] = {
    {"U", "Neto Gravado      Neto Exento           I.V.A.       C.O.F.I.S."},
    {"R", "Neto Gravado Exento/N.Gravado           I.G.V.                            I.S.C."},
    {"Z", "Base Calculo          Isentas         I.C.M.S. I.C.M.S. Substit."},
    {"", "Neto Gravado Exento/N.Gravado           I.V.A.  Liberado/No Ins.    Imp.Internos"},
};
// How many lines of `texto` are the summary's heading ending on `cola`.
inline int EncabezadosDelResumen(const QString &texto, const char *cola)
{
    return ListadoDePrueba::Cuento(
        texto, QStringLiteral("^Tipo Codigo  Bultos  Cantidad    Importe Total     ") +
                   QRegularExpression::escape(QLatin1String(cola)) + QStringLiteral("$"));
}

// A listing window's company: articles of one level of six, the carriers "001" and "002", the
// branch "0001" and one voucher of 40 items of article "A00001" on 10 March 2026, whose head
// `cabeza` inserts into ITCABEZA (code `codigo`, number "000100000001", letter "A").
class Ventana : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos.emplace(DatosGenerales);
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        filaTablas(QStringLiteral("SI071001"), funcionTablas({{1, "Expreso Sur"}}));
        filaTablas(QStringLiteral("SI071002"), funcionTablas({{1, "Expreso Norte"}}));
        filaTablas(QStringLiteral("SI2610001"), funcionTablas({{1, "Central"}}));
    }
    void TearDown() override
    {
        if (m_datos)
            DatosGenerales = *m_datos;
        EstacionDePrueba::TearDown();
    }
    void comprobante(const QString &cabeza, const char *codigo)
    {
        ejecuto(cabeza);
        for (int n = 1; n <= 40; ++n)
            ASSERT_TRUE(Gestion().Execute(
                QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                               "ARTICULO,UNIDADES,TOTALML) VALUES ('2026-03-10',?,"
                               "'000100000001','A',?,'A00001',1,10)"),
                {QLatin1String(codigo), QString::number(n).rightJustified(4, QLatin1Char('0'))}));
    }
    template <class T> static T *control(const QWidget &v, const char *nombre)
    {
        return v.findChild<T *>(QLatin1String(nombre));
    }

    // A period whose end is before its start is refused before the output is asked for; with
    // no code chosen nothing is printed and the window is ready for another run.
    template <class V> void rechazos(const QString &archivo)
    {
        {
            V v;
            v.show();
            control<EditFecha>(v, "TXTDesdeFecha")->setValor(QDate(2026, 3, 31));
            control<EditFecha>(v, "TXTHastaFecha")->setValor(QDate(2026, 3, 1));
            CodigoConsulta = QStringLiteral("x");
            v.Acepto();
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados()[0].texto,
                      QStringLiteral("La Fecha Hasta es Menor a la Desde."));
            EXPECT_EQ(CodigoConsulta, QStringLiteral("x")) << "the output options were not asked";
        }
        {
            V v;
            v.show();
            auto *codigos = control<ListaDeSeleccion>(v, "LSTCodigos");
            for (int i = 0; i < codigos->ListCount(); ++i)
                codigos->setSelected(i, false);
            ListadoDePrueba::RespondoSalida(archivo);
            v.Acepto();
            EXPECT_FALSE(QFile::exists(archivo + QStringLiteral(".txt")));
            EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
            EXPECT_TRUE(control<QPushButton>(v, "CMDAceptar")->isEnabled());
        }
    }

    // "&Cancelar" while the listing runs asks, and only Yes drops it.
    template <class V> void cancelo(const QString &archivo)
    {
        V v;
        v.show();
        const auto corro = [&](Dialogos::Respuesta respuesta) {
            return ListadoDePrueba::CanceloAlEmpezar(
                v, [&v] { v.Acepto(); }, dialogos, archivo, respuesta);
        };
        EXPECT_FALSE(corro(Dialogos::Respuesta::Si)) << "a cancelled listing is dropped";
        const std::optional<QByteArray> completo = corro(Dialogos::Respuesta::No);
        ASSERT_TRUE(completo);
        EXPECT_TRUE(completo->contains("TOTAL GENERAL"));
    }

    std::optional<struct DatosGenerales> m_datos;
};

} // namespace ItemsDePrueba
