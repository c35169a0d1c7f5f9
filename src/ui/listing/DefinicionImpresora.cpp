#include "DefinicionImpresora.h"

#include "Conexiones.h"
#include "ImpresorasEstacion.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "TablasFilas.h"
#include "Transaccion.h"

namespace RutinasImpresion {

namespace {

QString en(const QString &f, int desde, int ancho)
{
    return f.mid(desde - 1, ancho);
}

// The workstation's value, else the row's text at the positions, trimmed.
QString resuelvo(const QString &codigo, const char *valor, const QString &fila, int desde,
                 int ancho)
{
    const QString propio = LeoRegistroImpresora(codigo, QLatin1String(valor));
    return !propio.isEmpty() ? propio : en(fila, desde, ancho).trimmed();
}

QString tresCifras(const QString &v)
{
    return v.trimmed().isEmpty() ? QString() : v.trimmed().rightJustified(3, QLatin1Char('0'));
}

// Writes the text at the 1-based position, filled with blanks or cut to the width.
void pongo(QString &f, int desde, int ancho, const QString &texto)
{
    f.replace(desde - 1, ancho, texto.leftJustified(ancho, QLatin1Char(' '), true));
}

bool esPdf(const DefinicionImpresora &d)
{
    return d.dispositivo.left(10).toUpper() == QLatin1String("PDFCREATOR") ||
           d.driver.left(5).toUpper() == QLatin1String("ADOBE") || EsImpresoraPDF(d.dispositivo);
}

void grabo(const QString &codigo, const char *valor, const QString &dato)
{
    if (!dato.trimmed().isEmpty())
        GraboRegistroImpresora(codigo, QLatin1String(valor), dato);
}

void graboValores(const DefinicionImpresora &d)
{
    const QString &c = d.codigo;
    // The marker holds the description, never anything else.
    GraboRegistroImpresora(c, d.descripcion.trimmed(), {});
    grabo(c, "Tipo",
          d.tipo == QLatin1String("W")   ? QStringLiteral("Windows")
          : d.tipo == QLatin1String("D") ? QStringLiteral("DOS")
                                         : QStringLiteral("Fiscal"));
    grabo(c, "Port", d.puerto);
    if (d.tipo == QLatin1String("W")) {
        grabo(c, "Nombre", d.dispositivo);
        grabo(c, "Driver", d.driver);
        grabo(c, "Hoja", d.hoja);
        grabo(c, "Alimentacion", d.alimentacion);
        grabo(c, "Lineas", d.lineas);
        grabo(c, "FontComprimida", d.fuenteComprimida);
        grabo(c, "FontNormal", d.fuenteNormal);
        if (d.forma == QLatin1String("T")) {
            grabo(c, "FontSizeNormal", d.tamanoNormal);
            grabo(c, "FontSizeComprimida", d.tamanoComprimida);
        }
        grabo(c, "Forma", d.forma);
        grabo(c, "Salto Renglon", d.saltoRenglon);
        grabo(c, "Orientacion", d.orientacion);
        grabo(c, "Carro", d.carro);
        if (esPdf(d)) {
            const auto sn = [](bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); };
            grabo(c, "PDFAutomatico", sn(d.pdfAutomatico));
            grabo(c, "EnviarMail", sn(d.enviarMail));
            grabo(c, "UsarServicioPDF", sn(d.usarServicioPDF));
            grabo(c, "Para", d.para);
            grabo(c, "Con Copia", d.conCopia);
            grabo(c, "Con Copia Oculta", d.conCopiaOculta);
            grabo(c, "Asunto", d.asunto);
            grabo(c, "Texto", d.texto);
            grabo(c, "PDFCarpeta", d.pdfCarpeta);
        }
    } else if (d.tipo == QLatin1String("D")) {
        grabo(c, "Lineas", d.lineas);
        grabo(c, "Carro", d.carro);
        grabo(c, "Salto", d.saltoAutomatico);
        grabo(c, "ReducidaON", d.reducidaOn);
        grabo(c, "ReducidaOFF", d.reducidaOff);
        grabo(c, "ResaltadaON", d.resaltadaOn);
        grabo(c, "ResaltadaOFF", d.resaltadaOff);
        grabo(c, "Salto 1/8", d.salto18);
        grabo(c, "Salto 1/6", d.salto16);
    } else {
        grabo(c, "Marca", d.marca);
        grabo(c, "Modelo", d.modelo);
        grabo(c, "Recuadro", d.recuadro);
        grabo(c, "PV", d.puntoVenta);
        grabo(c, "Comprobante", d.comprobante);
        grabo(c, "CPI Fiscal", d.cpi);
        grabo(c, "LeyendaFijaAlPie", d.leyenda);
        grabo(c, "LineaLeyendaFijaAlPie", d.lineaLeyenda);
        grabo(c, "ComprobantesLeyendaFijaAlPie", d.letrasLeyenda);
    }
}

} // namespace

QString ClaveImpresora(const QString &codigo, int digito)
{
    return QStringLiteral("LPTS1") + codigo.trimmed().leftJustified(2, QLatin1Char(' '), true) +
           QString::number(digito);
}

QString TipoDeDigito(const QString &digito)
{
    return digito == QLatin1String("9")   ? QStringLiteral("W")
           : digito == QLatin1String("1") ? QStringLiteral("D")
           : digito == QLatin1String("5") ? QStringLiteral("F")
                                          : QString();
}

QString DigitoDeTipo(const QString &tipo)
{
    return tipo == QLatin1String("W")   ? QStringLiteral("9")
           : tipo == QLatin1String("D") ? QStringLiteral("1")
           : tipo == QLatin1String("F") ? QStringLiteral("5")
                                        : QString();
}

std::optional<DefinicionImpresora> LeoDefinicionImpresora(const QString &codigo)
{
    DefinicionImpresora d;
    d.codigo = codigo.trimmed();
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                   ClaveImpresora(d.codigo, 0).left(7));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE"));
        const int digito = clave.mid(7, 1).toInt();
        if (clave.size() != 8 || clave.mid(7, 1) < QLatin1String("0") ||
            clave.mid(7, 1) > QLatin1String("3"))
            continue;
        d.filas[static_cast<std::size_t>(digito)] =
            rst.Texto(QStringLiteral("FUNCION")).leftJustified(100, QLatin1Char(' '), true);
    }
    rst.Close();
    const QString &f0 = d.filas[0];
    if (f0.isEmpty())
        return std::nullopt;
    const QString &c = d.codigo;
    d.marcador = LeoRegistroImpresora(c, {});
    d.habilitada = !d.marcador.isEmpty();
    d.descripcion = en(f0, 1, 30).trimmed();
    d.tipo = TipoDeDigito(en(f0, 36, 1));
    if (d.tipo.isEmpty())
        d.tipo = QStringLiteral("W");
    d.forma = resuelvo(c, "Forma", f0, 31, 1);
    d.saltoAutomatico = resuelvo(c, "Salto", f0, 32, 1);
    d.carro = resuelvo(c, "Carro", f0, 33, 1);
    d.lineas = resuelvo(c, "Lineas", f0, 34, 2);
    d.dispositivo = resuelvo(c, "Nombre", f0, 37, 23);
    d.orientacion = resuelvo(c, "Orientacion", f0, 62, 1);
    d.driver = resuelvo(c, "Driver", f0, 63, 8);
    d.saltoRenglon = resuelvo(c, "Salto Renglon", f0, 80, 1);
    d.hoja = tresCifras(resuelvo(c, "Hoja", f0, 81, 3));
    QString bandeja = LeoRegistroImpresora(c, QStringLiteral("Alimentacion"));
    if (bandeja.isEmpty())
        bandeja = en(f0, 84, 3).trimmed();
    if (bandeja.isEmpty())
        bandeja = en(f0, 60, 2).trimmed(); // rows of older versions
    d.alimentacion = tresCifras(bandeja);
    d.puerto = LeoRegistroImpresora(c, QStringLiteral("Port"));
    const bool windows = d.tipo == QLatin1String("W");
    const bool directa = d.tipo == QLatin1String("D");
    const QString &f1 = d.filas[1];
    if (windows) {
        d.fuenteComprimida = resuelvo(c, "FontComprimida", f1, 1, 35);
        d.fuenteNormal = resuelvo(c, "FontNormal", f1, 36, 35);
        if (d.forma == QLatin1String("T")) {
            d.tamanoNormal = resuelvo(c, "FontSizeNormal", f1, 80, 5);
            d.tamanoComprimida = resuelvo(c, "FontSizeComprimida", f1, 90, 5);
        }
    } else if (directa) {
        d.reducidaOn = resuelvo(c, "ReducidaON", f1, 1, 35);
        d.reducidaOff = resuelvo(c, "ReducidaOFF", f1, 36, 35);
    }
    const QString &f2 = d.filas[2];
    if (directa) {
        d.resaltadaOn = resuelvo(c, "ResaltadaON", f2, 1, 35);
        d.resaltadaOff = resuelvo(c, "ResaltadaOFF", f2, 36, 35);
    } else if (d.tipo == QLatin1String("F")) {
        d.marca = resuelvo(c, "Marca", f2, 71, 10);
        d.modelo = resuelvo(c, "Modelo", f2, 86, 15);
        d.puntoVenta = resuelvo(c, "PV", f2, 81, 4);
        d.recuadro = resuelvo(c, "Recuadro", f2, 61, 1);
        d.comprobante = LeoRegistroImpresora(c, QStringLiteral("Comprobante"));
        d.cpi = LeoRegistroImpresora(c, QStringLiteral("CPI Fiscal"));
        d.leyenda = LeoRegistroImpresora(c, QStringLiteral("LeyendaFijaAlPie"));
        d.lineaLeyenda = LeoRegistroImpresora(c, QStringLiteral("LineaLeyendaFijaAlPie"));
        d.letrasLeyenda = LeoRegistroImpresora(c, QStringLiteral("ComprobantesLeyendaFijaAlPie"));
    }
    if (directa) {
        const QString &f3 = d.filas[3];
        d.salto18 = resuelvo(c, "Salto 1/8", f3, 1, 35);
        d.salto16 = resuelvo(c, "Salto 1/6", f3, 36, 35);
    }
    if (windows) {
        const auto si = [&](const char *v) {
            return LeoRegistroImpresora(c, QLatin1String(v)) == QLatin1String("S");
        };
        d.pdfAutomatico = si("PDFAutomatico");
        d.enviarMail = si("EnviarMail");
        d.usarServicioPDF = si("UsarServicioPDF");
        d.para = LeoRegistroImpresora(c, QStringLiteral("Para"));
        d.conCopia = LeoRegistroImpresora(c, QStringLiteral("Con Copia"));
        d.conCopiaOculta = LeoRegistroImpresora(c, QStringLiteral("Con Copia Oculta"));
        d.asunto = LeoRegistroImpresora(c, QStringLiteral("Asunto"));
        d.texto = LeoRegistroImpresora(c, QStringLiteral("Texto"));
        d.pdfCarpeta = LeoRegistroImpresora(c, QStringLiteral("PDFCarpeta"));
    }
    return d;
}

QString ArmoFilaImpresora(const DefinicionImpresora &d, int digito, const QString &actual)
{
    QString f = actual.leftJustified(100, QLatin1Char(' '), true);
    const bool windows = d.tipo == QLatin1String("W");
    const bool directa = d.tipo == QLatin1String("D");
    const bool fiscal = d.tipo == QLatin1String("F");
    const QString blanco;
    switch (digito) {
    case 0:
        pongo(f, 1, 30, d.descripcion.trimmed());
        pongo(f, 31, 1, windows ? d.forma : QStringLiteral("M"));
        pongo(f, 32, 1, windows ? blanco : directa ? d.saltoAutomatico : QStringLiteral("N"));
        pongo(f, 33, 1, fiscal ? QStringLiteral("A") : d.carro);
        pongo(f, 34, 2,
              fiscal ? QStringLiteral("00")
                     : d.lineas.trimmed().rightJustified(2, QLatin1Char('0')).right(2));
        pongo(f, 36, 1, DigitoDeTipo(d.tipo));
        pongo(f, 37, 23, windows ? d.dispositivo.left(23) : blanco);
        pongo(f, 60, 2, blanco);
        pongo(f, 62, 1, windows ? d.orientacion : blanco);
        pongo(f, 63, 8, windows ? d.driver.left(8) : blanco);
        pongo(f, 80, 1, windows ? d.saltoRenglon : QStringLiteral("6"));
        pongo(f, 81, 3, windows ? tresCifras(d.hoja) : blanco);
        pongo(f, 84, 3, windows ? tresCifras(d.alimentacion) : blanco);
        break;
    case 1: {
        const bool t = windows && d.forma == QLatin1String("T");
        pongo(f, 1, 35, windows ? d.fuenteComprimida : directa ? d.reducidaOn : blanco);
        pongo(f, 36, 35, windows ? d.fuenteNormal : directa ? d.reducidaOff : blanco);
        pongo(f, 80, 5, t ? d.tamanoNormal : blanco);
        pongo(f, 90, 5, t ? d.tamanoComprimida : blanco);
        break;
    }
    case 2:
        if (windows) {
            f = QString(100, QLatin1Char(' '));
            break;
        }
        pongo(f, 1, 35, directa ? d.resaltadaOn : blanco);
        pongo(f, 36, 35, directa ? d.resaltadaOff : blanco);
        // Written after 36-70, so that the box wins over the sequence's place there.
        pongo(f, 61, 1, fiscal ? d.recuadro : blanco);
        pongo(f, 71, 10, fiscal ? d.marca : blanco);
        pongo(f, 81, 4, fiscal ? d.puntoVenta : blanco);
        pongo(f, 86, 15, fiscal ? d.modelo : blanco);
        break;
    case 3:
        if (!directa) {
            f = QString(100, QLatin1Char(' '));
            break;
        }
        pongo(f, 1, 35, d.salto18);
        pongo(f, 36, 35, d.salto16);
        break;
    default:
        break;
    }
    return f;
}

bool GraboDefinicionImpresora(const DefinicionImpresora &d, bool nueva, bool habilitar)
{
    clsConexion &cn = Gestion();
    std::array<QString, 4> actuales;
    std::array<bool, 4> existe{};
    {
        Transaccion t(cn);
        if (!t.Iniciada())
            return false;
        if (!nueva) {
            // Read again inside the save: what another workstation wrote meanwhile keeps its
            // kept positions.
            Recordset rst;
            RutinasBaseDatos::LeoEnGrabacion(
                rst,
                QStringLiteral("SELECT CLAVE,FUNCION FROM TABLAS WHERE CLAVE>=? AND CLAVE<=? "
                               "ORDER BY CLAVE"),
                {RutinasBaseDatos::ValorTexto(ClaveImpresora(d.codigo, 0)),
                 RutinasBaseDatos::ValorTexto(ClaveImpresora(d.codigo, 3))},
                cn, QStringLiteral("Graba Tablas"));
            if (cn.Fallo())
                return false;
            for (; !rst.Eof(); rst.MoveNext()) {
                const QString clave = rst.Texto(QStringLiteral("CLAVE"));
                const int digito = clave.mid(7, 1).toInt();
                if (clave.size() == 8 && digito >= 0 && digito <= 3) {
                    // A blank row is stored empty, and is there all the same.
                    actuales[static_cast<std::size_t>(digito)] =
                        rst.Texto(QStringLiteral("FUNCION"));
                    existe[static_cast<std::size_t>(digito)] = true;
                }
            }
            rst.Close();
        }
        for (int digito = 0; digito <= 3; ++digito) {
            const QString clave = ClaveImpresora(d.codigo, digito);
            if (nueva) {
                if (!RutinasBaseDatos::EjecutoSentencia(
                        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                        {RutinasBaseDatos::ValorTexto(clave),
                         RutinasBaseDatos::ValorTexto(ArmoFilaImpresora(d, digito, {}))},
                        cn, QStringLiteral("Graba Tablas")))
                    return false;
            } else if (existe[static_cast<std::size_t>(digito)] &&
                       !RutinasBaseDatos::EjecutoUnRegistro(
                           QStringLiteral("UPDATE TABLAS SET FUNCION=? WHERE CLAVE=?"),
                           {RutinasBaseDatos::ValorTexto(ArmoFilaImpresora(
                                d, digito, actuales[static_cast<std::size_t>(digito)])),
                            RutinasBaseDatos::ValorTexto(clave)},
                           cn, QStringLiteral("Actualiza Tablas"))) {
                return false;
            }
        }
        if (!t.commit())
            return false;
    }
    BorroRegistroImpresora(d.codigo);
    if (habilitar)
        graboValores(d);
    return true;
}

bool EliminoImpresora(const QString &codigo)
{
    clsConexion &cn = Gestion();
    const bool bien = RutinasBaseDatos::EjecutoSentencia(
        cn.DeleteFrom + QStringLiteral(" TABLAS WHERE CLAVE>=? AND CLAVE<=?"),
        {RutinasBaseDatos::ValorTexto(ClaveImpresora(codigo, 0)),
         RutinasBaseDatos::ValorTexto(ClaveImpresora(codigo, 0).left(7) + QLatin1Char('z'))},
        cn, QStringLiteral("Borrar Tablas"));
    if (bien)
        BorroRegistroImpresora(codigo);
    return bien;
}

} // namespace RutinasImpresion
