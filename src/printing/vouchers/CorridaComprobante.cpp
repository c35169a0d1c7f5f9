#include "CorridaComprobante.h"

#include "DatosGenerales.h"
#include "DestinoComprobante.h"
#include "ImpresionWindows.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasDorselImpresion.h"
#include "RutinasImpresionListado.h"
#include "RutinasSarvelTiposComprobante.h"
#include "Sistema.h"
#include "TablasFilas.h"

namespace CorridaComprobante {

namespace {

using RutinasDorsel::FormatoComprobante;
using RutinasDorsel::LineasImpresion;

// The item lines a sheet of the row holds, the lines of the last sheet kept for the carried
// totals, and the sheets the copy takes.
struct Paginado
{
    int porHoja = 0;
    int reservadas = 0;
    int hojas = 1;
};

LineasImpresion armo(const FormatoComprobante &formato, const char *letra,
                     const QList<double> &numeros, const QStringList &textos)
{
    LineasImpresion lineas;
    QString seccion = QLatin1String(letra);
    const bool items = seccion == QLatin1String("I");
    const QStringList &entradas = seccion == QLatin1String("C") ? formato.Cabeza
                                  : items                       ? formato.Items
                                                                : formato.Pie;
    RutinasDorsel::ArmoLineasImpresion(int(entradas.size()), seccion, formato, lineas,
                                       items ? QList<double>() : numeros,
                                       items ? numeros : QList<double>(), textos);
    return lineas;
}

// Counted as the copy prints them, once per row.
Paginado paginado(Documento &documento, const FilaCopia &fila)
{
    Paginado p;
    p.porHoja = fila.copia.lineasItems;
    if (p.porHoja == 0 || documento.Hojas() == Paginacion::AreaFija)
        return p;
    documento.EmpiezoCopia(fila);
    int cuenta = 0;
    for (int i = 0; i < documento.CantidadItems(); ++i) {
        QStringList textos;
        QList<double> numeros;
        documento.CamposItem(i, textos, numeros);
        const LineasImpresion lineas = armo(fila.formato, "I", numeros, textos);
        cuenta += int(documento.LineasItem(i, lineas, fila.formato.MaximoItems).size());
    }
    RutinasDorsel::CalculoHojasImpresion(cuenta, p.porHoja, p.reservadas, p.hojas);
    return p;
}

// One copy: the header of each sheet, the items, "Transporte" at the foot of a full sheet and
// at the head of the next, the blank lines that fill the last sheet, the foot, the company's
// name when no line of the sheet printed it, and the foot's gap. False once a line could not be
// written.
bool imprimoCopia(Documento &documento, DestinoComprobante &destino, const FilaCopia &fila,
                  const Paginado &p)
{
    const FormatoComprobante &formato = fila.formato;
    const QString empresa = DatosGenerales.NombreEmpresa.trimmed();
    Hoja hoja{&fila, 1, p.hojas};
    int lineas = 0;
    bool conNombre = false;

    const auto imprimo = [&](const LineasImpresion &l, int n) {
        const QString &texto = l.Lineas[std::size_t(n)];
        if (!empresa.isEmpty() && texto.contains(empresa))
            conNombre = true;
        return destino.Linea(texto, l.Control[1][std::size_t(n)], l.Control[2][std::size_t(n)]);
    };
    const auto blancos = [&](int cuantos) {
        for (int i = 0; i < cuantos; ++i)
            if (!destino.Linea(QString()))
                return false;
        return true;
    };
    const auto cabecera = [&]() {
        lineas = 0;
        conNombre = false;
        QStringList textos;
        QList<double> numeros;
        documento.CamposCabecera(hoja, textos, numeros);
        ++hoja.numero;
        if (documento.ConFondo())
            destino.Fondo(formato);
        const LineasImpresion l = armo(formato, "C", numeros, textos);
        for (int n = 1; n <= formato.MaximoCabeza; ++n)
            if (!imprimo(l, n))
                return false;
        return blancos(fila.copia.lineasCabecera);
    };
    // The foot of a sheet that goes on has no values and leaves the closing line blank.
    const auto pie = [&](const LineasImpresion &l, bool continua) {
        for (int n = 1; n <= formato.MaximoPie; ++n)
            if (!imprimo(l, n))
                return false;
        if (continua)
            conNombre = true;
        if ((fila.copia.lineasPie > 0 || documento.CierreSinHueco()) &&
            !destino.Linea(conNombre ? QString() : empresa))
            return false;
        return blancos(fila.copia.lineasPie - 1);
    };
    const auto transporte = [&]() {
        QStringList textos;
        QList<double> numeros;
        documento.CamposTransporte(textos, numeros);
        const LineasImpresion arrastre = armo(formato, "I", numeros, textos);
        if (!imprimo(arrastre, 1))
            return false;
        ++lineas;
        LineasImpresion continuacion;
        QString seccion = QStringLiteral("T");
        RutinasDorsel::ArmoLineasImpresion(int(formato.Pie.size()), seccion, formato, continuacion,
                                           {}, {}, {});
        if (!pie(continuacion, true) || !cabecera() || !imprimo(arrastre, 1))
            return false;
        ++lineas;
        return true;
    };

    // With a fixed area the carried line stands in the area's last lines, and blank lines in
    // place of the foot.
    const auto salto = [&]() {
        QStringList textos;
        QList<double> numeros;
        documento.CamposTransporte(textos, numeros);
        const LineasImpresion arrastre = armo(formato, "I", numeros, textos);
        if (!imprimo(arrastre, 1) || !blancos(fila.copia.lineasPie - 1 + formato.MaximoPie + 2) ||
            !cabecera() || !imprimo(arrastre, 1))
            return false;
        lineas = 1;
        return true;
    };
    const bool fija = documento.Hojas() == Paginacion::AreaFija;

    documento.EmpiezoCopia(fila);
    if (!cabecera())
        return false;
    for (int i = 0; i < documento.CantidadItems(); ++i) {
        QStringList textos;
        QList<double> numeros;
        documento.CamposItem(i, textos, numeros);
        const LineasImpresion l = armo(formato, "I", numeros, textos);
        for (int n : documento.LineasItem(i, l, formato.MaximoItems)) {
            const bool llena = fija ? documento.CortaHoja(i) && lineas >= p.porHoja - 2
                                    : p.porHoja != 0 && lineas > p.porHoja;
            if (llena && !(fija ? salto() : transporte()))
                return false;
            if (!imprimo(l, n))
                return false;
            ++lineas;
        }
        documento.AcumuloItem(i, numeros);
    }
    QStringList textos;
    QList<double> numeros;
    documento.CamposPie(textos, numeros);
    return blancos(p.porHoja + p.reservadas - lineas) &&
           pie(armo(formato, "P", numeros, textos), false);
}

} // namespace

QString TextoHoja(int numero, int de)
{
    return QStringLiteral("Hoja %1 de %2.").arg(numero).arg(de);
}

QList<int> Documento::LineasItem(int, const LineasImpresion &lineas, int maximo) const
{
    QList<int> numeros;
    for (int n = 1; n <= maximo; ++n)
        if (!lineas.Lineas[std::size_t(n)].trimmed().isEmpty())
            numeros << n;
    return numeros;
}

QString Documento::NombreCopia(const RutinasSarvel::CopiaComprobante &copia) const
{
    const CopiasDocumento c = Copias();
    const QString nombre =
        RutinasSarvel::ReemplazoNombreComprobante(copia.nombre, c.tipoComprobante);
    return nombre.isEmpty() ? c.nombre.trimmed() : nombre;
}

namespace {

QString claveCopias(const CopiasDocumento &c)
{
    return QStringLiteral("SI141") + c.tipo + c.formato;
}

} // namespace

bool HayCopias(const CopiasDocumento &copias)
{
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE"), claveCopias(copias));
    return !rst.Eof();
}

std::vector<FilaCopia> Filas(const Documento &documento, bool mail)
{
    const CopiasDocumento c = documento.Copias();
    std::vector<FilaCopia> filas;
    if (mail && !c.mail)
        return filas;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), claveCopias(c));
    for (; !rst.Eof(); rst.MoveNext()) {
        FilaCopia fila;
        fila.copia = RutinasSarvel::DesarmoCopiaComprobante(
            rst.Texto(QStringLiteral("FUNCION")).leftJustified(100), c.letra);
        if ((fila.copia.mail == QLatin1String("S")) != mail)
            continue;
        fila.nombre =
            RutinasSarvel::ReemplazoNombreComprobante(fila.copia.nombre, c.tipoComprobante);
        if (fila.nombre.isEmpty())
            fila.nombre = c.nombre.trimmed();
        if (!documento.Imprime(fila))
            continue;
        RutinasDorsel::LeoFormatoComprobante(fila.copia.formato, fila.formato);
        filas.push_back(std::move(fila));
    }
    return filas;
}

std::vector<LineaImpresa> LineasDeCopia(Documento &documento, const FilaCopia &fila)
{
    std::vector<LineaImpresa> lineas;
    DestinoComprobante destino(lineas);
    imprimoCopia(documento, destino, fila, paginado(documento, fila));
    return lineas;
}

Resultado ImprimoEnPapel(Documento &documento)
{
    Resultado resultado;
    const QString titulo = documento.Titulo();
    for (;;) {
        for (const FilaCopia &fila : Filas(documento, false)) {
            documento.AntesDeFila(fila);
            const Paginado p = paginado(documento, fila);
            resultado.hojas = p.hojas;
            RegistroListado r;
            r.Destino = QStringLiteral("I");
            r.Impresora = fila.copia.impresora.trimmed();
            RutinasImpresion::AbroListado(r);
            if (r.Cancelado) {
                resultado.final = Final::SinSalida;
                return resultado;
            }
            documento.PreparoSalida(fila, r);
            DestinoComprobante destino(r);
            const int veces = documento.VecesPorCopia(fila);
            bool impresa = true;
            for (int vez = 0; impresa && vez < veces; ++vez)
                for (int n = 0; impresa && n < fila.copia.copias; ++n) {
                    const Sistema::RelojDeArena reloj;
                    RutinasDorsel::AvisoColocarFormulario(fila.copia.continuo, fila.nombre,
                                                          documento.AvisoFormulario(fila), titulo,
                                                          r);
                    impresa = imprimoCopia(documento, destino, fila, p);
                }
            resultado.enPapel = resultado.enPapel || destino.Escribio();
            // The output is closed even after a failure, so that no port or document is left
            // open.
            RutinasImpresion::PreparoImpresoraWindows(r, false);
            if (!impresa) {
                resultado.final = Final::Cortada;
                return resultado;
            }
        }
        if (RutinasDorsel::PreguntoImpresionCorrecta(titulo))
            return resultado;
        ++resultado.reimpresiones;
        documento.Reimpresion();
    }
}

void EnvioPorMail(Documento &documento, const QString &destinatarios)
{
    const QString destino = destinatarios.trimmed();
    if (destino.isEmpty())
        return;
    for (const FilaCopia &fila : Filas(documento, true)) {
        const Paginado p = paginado(documento, fila);
        for (int n = 0; n < fila.copia.copias; ++n) {
            const Sistema::RelojDeArena reloj;
            QStringList lineas;
            DestinoComprobante salida(lineas);
            imprimoCopia(documento, salida, fila, p);
            RutinasDorsel::EnvioComprobanteMail(destino, fila.nombre, lineas);
        }
    }
}

Resultado Imprimo(Documento &documento, const QString &destinatarios)
{
    const Resultado resultado = ImprimoEnPapel(documento);
    if (resultado.final != Final::SinSalida)
        EnvioPorMail(documento, destinatarios);
    return resultado;
}

} // namespace CorridaComprobante
