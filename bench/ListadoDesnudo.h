#pragma once

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "LibroDeCalculo.h"
#include "MemoriaDelProceso.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <malloc.h>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <optional>

// What a listing's output costs beside the same output written bare in the same run: the
// workbook's cells read back and written again by bare libxlsxwriter, the text's lines written
// again by plain writes. Each gives the seconds of the bare write; nothing when the listing's
// output could not be read.
namespace ListadoDesnudo {

inline std::optional<double> Libro(const QString &ruta, const QString &carpeta)
{
    LibroDeCalculo libro;
    LibroDeCalculo::Celdas celdas;
    if (!libro.abro(ruta) || !libro.leoHoja(libro.hojas().value(0), celdas))
        return std::nullopt;
    const QByteArray destino = QFile::encodeName(carpeta + QStringLiteral("/bare.xlsx"));
    const QByteArray temporal = QFile::encodeName(carpeta);
    QElapsedTimer reloj;
    reloj.start();
    lxw_workbook_options opciones{};
    opciones.constant_memory = LXW_TRUE;
    opciones.tmpdir = const_cast<char *>(temporal.constData());
    lxw_workbook *salida = workbook_new_opt(destino.constData(), &opciones);
    lxw_worksheet *hoja = workbook_add_worksheet(salida, nullptr);
    for (std::size_t f = 0; f < celdas.size(); ++f)
        for (qsizetype c = 0; c < celdas[f].size(); ++c) {
            const QVariant &v = celdas[f][c];
            if (v.typeId() == QMetaType::Double)
                worksheet_write_number(hoja, lxw_row_t(f), lxw_col_t(c), v.toDouble(), nullptr);
            else if (!v.toString().isEmpty())
                worksheet_write_string(hoja, lxw_row_t(f), lxw_col_t(c),
                                       v.toString().toUtf8().constData(), nullptr);
        }
    workbook_close(salida);
    return double(reloj.nsecsElapsed()) / 1e9;
}

inline std::optional<double> Texto(const QString &ruta, const QString &carpeta)
{
    QFile leido(ruta);
    if (!leido.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lineas = leido.readAll().split('\n');
    QElapsedTimer reloj;
    reloj.start();
    QFile escrito(carpeta + QStringLiteral("/bare.txt"));
    if (!escrito.open(QIODevice::WriteOnly))
        return std::nullopt;
    for (const QByteArray &l : lineas) {
        escrito.write(l);
        escrito.write("\n");
    }
    escrito.close();
    return double(reloj.nsecsElapsed()) / 1e9;
}

// Whether the workbook holds more cells than a sheet read back may (LibroDeCalculo reads at
// most kCeldasMaximas): past that the bare side cannot write it again.
inline bool DemasiadoParaLeer(const QString &ruta)
{
    LibroDeCalculo libro;
    LibroDeCalculo::Celdas celdas;
    return libro.abro(ruta) && !libro.leoHoja(libro.hojas().value(0), celdas) &&
           libro.fallo() == LibroDeCalculo::Fallo::DemasiadoGrande;
}

inline void Informo(benchmark::State &state, double listado, double desnudo)
{
    state.counters["listado_s"] = listado;
    state.counters["desnudo_s"] = desnudo;
    state.counters["razon"] = desnudo > 0 ? listado / desnudo : 0;
}

using Imprimo = std::function<bool(RegistroListado &)>;

// The listing that `imprimo` prints on the output opened, timed from its opening; nothing when
// it kept nothing.
inline std::optional<double> Listo(RegistroListado &r, const Imprimo &imprimo)
{
    QElapsedTimer reloj;
    reloj.start();
    RutinasImpresion::AbroListado(r);
    if (!imprimo(r))
        return std::nullopt;
    return double(reloj.nsecsElapsed()) / 1e9;
}

// The listing that `imprimo` prints, as Listo, with the process's peak memory while it ran in the
// case's counter "pico_listado_MiB": its high-water mark reset before it, once the memory an
// earlier case freed (a workbook read back, say) is given back.
inline std::optional<double> ListoConPico(benchmark::State &state, RegistroListado &r,
                                          const Imprimo &imprimo)
{
    malloc_trim(0);
    const bool medido = MemoriaDelProceso::ReinicioPico();
    const std::optional<double> listado = Listo(r, imprimo);
    state.counters["pico_listado_MiB"] = medido ? MemoriaDelProceso::Figura("VmHWM") / 1024.0 : 0;
    return listado;
}

// The listing into a workbook, beside its cells written bare; past the cells a sheet read back
// may hold, the listing's time and peak alone.
inline void EnLibro(benchmark::State &state, const Imprimo &imprimo)
{
    QTemporaryDir carpeta;
    DialogosDePrueba dialogos;
    VersionExcel = 1;
    const QString ruta = carpeta.filePath(QStringLiteral("listado.xlsx"));
    for (auto _ : state) {
        dialogos.respondoArchivo(ruta);
        RegistroListado r;
        r.Destino = QStringLiteral("E");
        const std::optional<double> listado = ListoConPico(state, r, imprimo);
        const std::optional<double> desnudo = listado ? Libro(ruta, carpeta.path()) : std::nullopt;
        if (listado && !desnudo && DemasiadoParaLeer(ruta)) {
            state.counters["listado_s"] = *listado;
            continue;
        }
        if (!desnudo) {
            state.SkipWithError("no se produjo o no se leyó el libro");
            return;
        }
        Informo(state, *listado, *desnudo);
    }
}

// The listing into a text file, beside its lines written bare.
inline void EnTexto(benchmark::State &state, const Imprimo &imprimo)
{
    QTemporaryDir carpeta;
    for (auto _ : state) {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = carpeta.filePath(QStringLiteral("listado.txt"));
        const std::optional<double> listado = ListoConPico(state, r, imprimo);
        const std::optional<double> desnudo =
            listado ? Texto(r.Ruta, carpeta.path()) : std::nullopt;
        if (!desnudo) {
            state.SkipWithError("no se produjo o no se leyó el texto");
            return;
        }
        Informo(state, *listado, *desnudo);
    }
}

// A listing's company of 100 parties, 50 articles and 1,000 documents of 100 items each (as many
// documents as TMOX_BENCH_FILAS items make, when it says), every item with a pending quantity, as
// each side keeps them: its party table and caption, and its header insert (party, number, issue
// and expected dates) and item insert (party, number, item, article, price, quantity, packages,
// expected date).
struct Documentos
{
    QString tablaPartes, nombrePartes;
    QString insertoCabeza, insertoItem;
};

// That company opened on SQLite, the parties coded in 7 characters (`estructuraPartes`, the
// side's structure setting); `lista` says whether it could be made. Its connections close with it.
struct EmpresaDeListado
{
    BaseDePrueba base{MotorDePrueba::Sqlite};
    bool lista = false;

    EmpresaDeListado(const Documentos &d, QString &estructuraPartes)
    {
        QString error;
        if (!AbroEmpresaDelMotor(base, error))
            return;
        DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        estructuraPartes = QStringLiteral("17");
        clsConexion &cn = Gestion();
        Transaccion t(cn);
        bool bien = true;
        const auto parte = [](int n) {
            return QString::number(n).rightJustified(7, QLatin1Char('0'));
        };
        const QString insertoParte = QStringLiteral("INSERT INTO ") + d.tablaPartes +
                                     QStringLiteral(" (NUMERO,RAZONSOC) VALUES (?,?)");
        for (int p = 1; p <= 100; ++p)
            bien = bien &&
                   cn.Execute(insertoParte,
                              {parte(p), QString(d.nombrePartes + QStringLiteral(" %1").arg(p))});
        for (int a = 1; a <= 50; ++a)
            bien = bien && cn.Execute(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) "
                                                     "VALUES (?,?)"),
                                      {QStringLiteral("A%1").arg(a, 5, 10, QLatin1Char('0')),
                                       QStringLiteral("Articulo %1").arg(a)});
        const int documentos = std::max(1, FilasDelBenchmark(100000) / 100);
        for (int n = 1; n <= documentos && bien; ++n) {
            const QString deLaParte = parte(1 + n % 100);
            const QString numero = QString::number(n).rightJustified(12, QLatin1Char('0'));
            bien = cn.Execute(d.insertoCabeza, {deLaParte, numero, QDate(2026, 3, 1 + n % 28),
                                                QDate(2026, 3, 1 + n % 28)});
            for (int i = 1; i <= 100 && bien; ++i)
                bien = cn.Execute(
                    d.insertoItem,
                    {deLaParte, numero, QString::number(i).rightJustified(3, QLatin1Char('0')),
                     QStringLiteral("A%1").arg(1 + (n + i) % 50, 5, 10, QLatin1Char('0')), 10.5 + i,
                     i, i, QDate(2026, 3, 1 + (n + i) % 28)});
        }
        lista = bien && t.commit();
    }
    ~EmpresaDeListado() { ConstantesInicio::CierroConexiones(); }
    EmpresaDeListado(const EmpresaDeListado &) = delete;
    EmpresaDeListado &operator=(const EmpresaDeListado &) = delete;
};

// One case over that company: the listing into a workbook (`libro`) or a text file, beside its
// bare write.
inline void Caso(benchmark::State &state, const Documentos &d, QString &estructuraPartes,
                 const Imprimo &imprimo, bool libro)
{
    EmpresaDeListado empresa(d, estructuraPartes);
    if (!empresa.lista) {
        state.SkipWithError("no se pudo preparar la empresa");
        return;
    }
    if (libro)
        EnLibro(state, imprimo);
    else
        EnTexto(state, imprimo);
}

} // namespace ListadoDesnudo
