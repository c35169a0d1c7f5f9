#pragma once

// The fixture of the print tests of the sales vouchers: a company with a direct printer on a
// FIFO, the coded rows of voucher codes, copies and formats, the invoice of two lines they print,
// and the readers of what the printer received.

#include "../common/DatosGeneralesDePrueba.h"
#include "CamposImpresionFactura.h"
#include "ClsArticulo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FacturaDePrueba.h"
#include "ImpresionFactura.h"
#include "ImpresorasEstacion.h"
#include "PerfilUsuario.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "TablasFilas.h"
#include "TextoComentario.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace ImpresionDePrueba {

using namespace SesionFacturacion;

// A coded row: the texts at their positions (from 1), blanks elsewhere.
inline QString codificada(const QList<std::pair<int, QString>> &campos, int largo = 100)
{
    QString f(largo, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos)
        f.replace(posicion - 1, texto.size(), texto);
    return f;
}

// A printed line: the texts at their columns (from 1) over a line of the length given.
inline QByteArray renglon(const QList<std::pair<int, QString>> &campos, int largo)
{
    return codificada(campos, largo).toLatin1();
}

// The entry of a format field: line character, column, field, length, decimals, text.
inline QString campo(QChar linea, int columna, const QString &id, int largo, QChar decimales = u' ',
                     const QString &texto = {})
{
    return QString(linea) + QString::number(columna).rightJustified(3, u'0') + id.leftJustified(3) +
           QString::number(largo).rightJustified(2, u'0') + decimales + QLatin1Char(' ') + texto;
}

// A copy row of the code's copies.
struct Copia
{
    explicit Copia(const QString &n, bool v = true) : nombre(n), valorizada(v) {}
    QString nombre;
    bool valorizada = true;
    int cabecera = 1, porHoja = 0, pie = 2, copias = 1;
    QString impresora = QStringLiteral("01");
    bool mail = false;
    QString leyenda;
    QChar formato = u'1';
};

class ImpresionDeFactura : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        LimpioDatosGenerales();
        // Two decimals for prices, amounts, quantities and packages; numbers taken before
        // printing.
        GraboDatosGenerales(QStringLiteral("06"), codificada({{18, QStringLiteral("2")},
                                                              {21, QStringLiteral("2")},
                                                              {22, QStringLiteral("2")},
                                                              {23, QStringLiteral("2")},
                                                              {24, QStringLiteral("2")}}));
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        DatosGenerales.VariosPre = QStringLiteral("S");
        DatosGenerales.FactNum = QStringLiteral("S");
        PerfilUsuario = QStringLiteral("VENTAS");
        LetraRemito = QStringLiteral("R");
        TextoComentario = {};
        fila(QStringLiteral("SI121FA"),
             codificada({{1, QStringLiteral("FACTURA")}, {16, QStringLiteral("FC")}}));
        fila(QStringLiteral("SI021A01"), codificada({{1, QStringLiteral("IVA 21")},
                                                     {19, QStringLiteral("DAA D")},
                                                     {26, QStringLiteral("  21.00")},
                                                     {61, QStringLiteral("1")}}));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,"
                               "COPIASFACT,COPIASREM) VALUES ('0000001','Cliente Uno','01','S',1,"
                               "1)"));
        for (const char *articulo : {"A1", "A2"})
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) "
                                   "VALUES ('%1','Articulo %1','01','S')")
                        .arg(QLatin1String(articulo)));
        definoMatricial();
        m_puerto = m_dir.filePath(QStringLiteral("puerto"));
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"),
                                                 {});
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"),
                                                 m_puerto);
        formatoBasico();
        m_servicios.pidoNumero = [this](const SesionFacturacion::PedidoNumero &pedido) {
            m_pedidos.append(pedido);
            return m_numeros.isEmpty() ? NumeroTomado{} : m_numeros.takeFirst();
        };
    }
    void TearDown() override
    {
        PerfilUsuario.clear();
        LetraRemito.clear();
        TextoComentario = {};
        LimpioDatosGenerales();
        EstacionDePrueba::TearDown();
    }

    void fila(const QString &clave, const QString &funcion)
    {
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                RutinasBaseDatos::ComillasSQL(clave) + QLatin1Char(',') +
                RutinasBaseDatos::ComillasSQLExactas(funcion) + QLatin1Char(')'));
    }
    // The rows of format `letra`, section by section, numbered in order.
    void formato(QChar letra, const QString &seccion, const QStringList &entradas)
    {
        for (int i = 0; i < entradas.size(); ++i)
            fila(QStringLiteral("SI641") + letra + seccion +
                     QString::number(i + 1).rightJustified(3, u'0'),
                 entradas.at(i));
    }
    // Format "1": company and number, customer and sheet, copy and letter; one line per item
    // with its code, description, units and net; the total under a literal.
    void formatoBasico()
    {
        formato(
            u'1', QStringLiteral("C"),
            {campo(u'1', 1, QStringLiteral("A00"), 20), campo(u'1', 25, QStringLiteral("A15"), 13),
             campo(u'2', 1, QStringLiteral("A02"), 20), campo(u'2', 25, QStringLiteral("A39"), 13),
             campo(u'3', 1, QStringLiteral("A14"), 15), campo(u'3', 25, QStringLiteral("A28"), 1)});
        formato(u'1', QStringLiteral("I"),
                {campo(u'1', 1, QStringLiteral("A01"), 4),
                 campo(u'1', 6, QStringLiteral("A02"), 12),
                 campo(u'1', 19, QStringLiteral("N02"), 6, u'2'),
                 campo(u'1', 26, QStringLiteral("N10"), 10, u'I')});
        formato(u'1', QStringLiteral("P"),
                {campo(u'1', 19, QStringLiteral("L"), 6, u' ', QStringLiteral("Total:")),
                 campo(u'1', 26, QStringLiteral("N10"), 10, u'I')});
    }
    // A copy row of the print kind's copies (format "1") in key order by `orden`.
    void copia(const QString &orden, const Copia &c, const QString &tipo = QStringLiteral("FC"))
    {
        const auto dos = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
        fila(QStringLiteral("SI141") + tipo + QStringLiteral("1") + orden,
             codificada({{1, c.nombre},
                         {16, c.valorizada ? QStringLiteral("S") : QStringLiteral("N")},
                         {17, dos(c.cabecera)},
                         {19, dos(c.porHoja)},
                         {21, dos(c.pie)},
                         {23, QString::number(c.copias)},
                         {24, QString(c.formato)},
                         {25, c.impresora.left(1)},
                         {26, QStringLiteral("S")},
                         {27, c.leyenda},
                         {71, c.mail ? QStringLiteral("S") : QStringLiteral(" ")},
                         {72, c.impresora.mid(1, 1)}}));
    }

    // Invoice 0001-00000001 of code FA with its two lines: 2 x 100.00 of A1 and 1 x 50.00 of A2,
    // VAT 21 %.
    static DatosPosteo factura()
    {
        DatosPosteo d = FacturaDePrueba::Factura();
        FacturaDePrueba::Linea(d, 1, QStringLiteral("A2"), 1, 50);
        d.comprobante.codigo.nombre = QStringLiteral("FACTURA");
        d.comprobante.codigo.tipoImpresion = QStringLiteral("FC");
        d.comprobante.codigo.formato = QStringLiteral("1");
        d.comprobante.codigo.numerador = 1;
        totalizo(d);
        return d;
    }
    // The company numbers its forms after printing, and number 0001-00000005 is already a
    // goods voucher of the code.
    void numeroPreimpresoConUnoUsado()
    {
        DatosGenerales.VariosPre = QStringLiteral("N");
        DatosGenerales.FactNum = QStringLiteral("N");
        ejecuto(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA) VALUES (") +
                RutinasBaseDatos::FechaSQL(FacturaDePrueba::kEmision) +
                QStringLiteral(",'FA','000100000005','A')"));
    }
    static void totalizo(DatosPosteo &d)
    {
        double neto = 0;
        double iva = 0;
        for (int i = 0; i <= d.lineas.UltimoItem; ++i) {
            neto += d.lineas.FilasItems[std::size_t(i)].GravT1;
            iva += d.lineas.FilasItems[std::size_t(i)].IvaT1;
        }
        d.totales.TotalLinea[1] = iva;
        d.totales.TotalRecalculado = d.totales.TotalComprobante = neto + iva;
    }

    // What the port received while the run printed.
    QByteArray imprimo(DatosPosteo &d, const PedidoImpresion &pedido = {},
                       ResultadoCorrida *resultado = nullptr)
    {
        ExtremoDelPuerto extremo(m_puerto);
        const ResultadoCorrida r = ImprimoComprobante(d, pedido, m_servicios);
        if (resultado)
            *resultado = r;
        return extremo.recibido();
    }
    // The lines received, without the printer's control codes.
    static QStringList renglones(const QByteArray &recibido)
    {
        QByteArray limpio;
        for (qsizetype i = 0; i < recibido.size(); ++i) {
            const char c = recibido.at(i);
            if (c == '\x1B')
                ++i; // an escape code and its letter
            else if (static_cast<unsigned char>(c) >= 32 || c == '\n')
                limpio += c;
        }
        return QString::fromLatin1(limpio).split(QLatin1Char('\n'));
    }
    static int cuantas(const QStringList &lineas, const QString &texto)
    {
        return int(std::count_if(lineas.begin(), lineas.end(),
                                 [&](const QString &l) { return l.contains(texto); }));
    }

    QString m_puerto;
    ServiciosImpresion m_servicios;
    QList<SesionFacturacion::PedidoNumero> m_pedidos;
    QList<NumeroTomado> m_numeros;
};

// The bytes a direct printer receives for one job of the lines given: its normal code, then
// each line without its trailing blanks.
inline QByteArray trabajo(const QList<QByteArray> &lineas)
{
    QByteArray t("\x12\x1B\x32");
    for (QByteArray l : lineas) {
        while (l.endsWith(' '))
            l.chop(1);
        t += l + "\r\n";
    }
    return t;
}

class CamposDeFactura : public ImpresionDeFactura
{
protected:
    void preparo(ContextoImpresion &c, const DatosPosteo &d)
    {
        c.datos = &d;
        c.cliente.setConexionActiva(Gestion());
        ASSERT_TRUE(c.cliente.Leer(d.cabecera.cliente));
        c.auxiliaresCliente = QStringList(4);
        c.letraRemito = QStringLiteral("R");
        c.numeroRemito = QStringLiteral("000100000007");
    }
    // The item of row `fila` filled on a copy, and added to its sums.
    void item(const ContextoImpresion &c, CopiaEnCurso &copia, int fila, QStringList &textos,
              QList<double> &numeros)
    {
        ClsArticulo articulo;
        articulo.setConexionActiva(Gestion());
        ASSERT_TRUE(articulo.Leer(c.datos->lineas.MatrizItems(fila, kItemArticulo)));
        LlenoItem(c, copia, fila, fila + 1, articulo, textos, numeros);
        AcumuloItem(c, copia, fila, numeros);
    }
    static CopiaEnCurso copiaDe(bool valorizada)
    {
        CopiaEnCurso copia;
        copia.nombre = valorizada ? QStringLiteral("ORIGINAL") : QStringLiteral("REMITO");
        copia.valorizada = valorizada;
        copia.claveFormato = QStringLiteral("SI6411");
        return copia;
    }
};

} // namespace ImpresionDePrueba
