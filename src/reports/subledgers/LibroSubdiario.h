#pragma once

#include "ConsultaCuentaValores.h"
#include "RegistroListado.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// What a book tells the frame of its pages: the title, the lines of the request printed on the
// first page only (empty ones left out), and its column headings with their cells, asked each
// time a page begins.
struct FormatoSubdiario
{
    QString titulo;
    QStringList parametros;
    std::function<QStringList()> encabezado;
    std::function<QStringList()> celdas;
    // The header's date and page captions in Portuguese ("Data  : ", "Pag. Nro:").
    bool portugues = false;
};

// The frame of the customer and supplier books, told its side and the book's layout: the pages
// and their header (the company, the date and page number, the tax identifier, the title, the
// request's lines once, the headings and their cells once), the room check before a line, the
// lines and their cells, and the two summaries of the VAT books: by operation, rate and tax
// condition, and by voucher kind and code on pages of its own.
class LibroSubdiario final
{
public:
    using Lado = ConsultaCuentaValores::Lado;

    // A line of 131 dashes.
    static const QString kRaya;
    // The text, blank-filled and cut to the width.
    static QString Ajustado(const QString &texto, int ancho);
    // Whether the company's country letter, or its installation code, is the one given: the
    // books' layouts differ by both.
    static bool EsPais(const char *pais);
    static bool EsInstalacion(const char *codigo);
    // The text centred on the page's 132 columns.
    static QString Centrado(const QString &texto);

    LibroSubdiario(RegistroListado &r, Lado lado, FormatoSubdiario formato, int decimales);

    int Decimales() const { return m_decimales; }
    bool Impreso() const { return m_impreso; }
    // The run stopped at the last page asked for: what is printed stands.
    bool UltimaHoja() const { return m_fin; }

    // Prints the line; false when the output failed or the user stopped it.
    bool Linea(const QString &texto);
    // Room for a line: a new page, with its header, when none was begun or this one is full.
    // False when the listing must end.
    bool Lugar();
    // Ends the page begun, if any, and begins the next one with its header.
    bool Pagina();
    // The cells of the next line, from cell 1.
    void Lleno(const std::vector<CeldaListado> &celdas);
    static CeldaListado Texto(const QString &texto) { return QStringLiteral("$") + texto; }

    // The percentages of rates 1 and 2 that the vouchers of the period carry (by their date
    // column `columnaFecha`), else those of the tax codes.
    std::pair<QString, QString> RotulosTasas(const QString &columnaFecha, const QDate &desde,
                                             const QDate &hasta) const;

    // The summary by operation: its operations from the side's coded table (code and name) and a
    // last one for the others, the rates and tax conditions as they come, and per (operation,
    // rate, condition) the taxed, untaxed, VAT and VAT of non-registered amounts.
    struct PartesTasa
    {
        double alicuota = 0, gravado = 0, noGravado = 0, iva = 0, ivaNoInscripto = 0;
    };
    void LeoOperaciones();
    const QStringList &Operaciones() const { return m_operaciones; }
    // The rate rows of a voucher, signed, into its operation (the others' when the code is
    // not listed) and its tax condition.
    void SumoOperacion(const QString &operacion, const QString &condicion,
                       const std::vector<PartesTasa> &tasas, int signo);
    struct FormatoOperaciones
    {
        QString encabezado;
        QStringList celdas;
        // The sum of the four amounts printed after them.
        bool conTotal = false;
    };
    // Printed after the general total; a page begun meanwhile heads with its heading.
    bool ResumenOperaciones(const FormatoOperaciones &f);

    // The summary by voucher kind and code: the kinds as they come, in each its codes as they
    // come, nine amounts each (the total first).
    using MontosResumen = std::array<double, 9>;
    void SumoComprobante(const QString &clase, const QString &codigo, const MontosResumen &m);
    struct FormatoComprobantes
    {
        // The request's lines under the title.
        QStringList parametros;
        QString encabezado;
        QStringList celdas;
        // Whether its lines carry cells.
        bool conCeldas = true;
    };
    // On a page of its own titled "Totales Por Comprobantes"; the codes whose total is 0 left
    // out, a subtotal line per kind, no grand total.
    bool ResumenComprobantes(const FormatoComprobantes &f);

private:
    bool encabezado();

    RegistroListado &m_r;
    Lado m_lado;
    FormatoSubdiario m_formato;
    int m_decimales;
    bool m_impreso = false;
    bool m_fin = false;
    bool m_primera = true;
    // While the summary by operation is printed, its heading heads the pages.
    QString m_encabezadoResumen;

    QStringList m_operaciones, m_condiciones;
    std::vector<double> m_alicuotas;
    std::map<std::array<std::size_t, 3>, std::array<double, 4>> m_porOperacion;
    struct CodigoResumen
    {
        QString codigo;
        MontosResumen montos{};
    };
    std::vector<std::pair<QString, std::vector<CodigoResumen>>> m_clases;
};
