#include "PadronIIBB.h"

#include "CodePage.h"
#include "Dialogos.h"
#include "RutinasDorselPadrones.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

namespace PadronIIBB {

namespace {

// No line of the City's file is longer: twelve fields, the name of 60 among them.
constexpr qint64 kLineaMaxima = 1024;

QString campo(const QByteArray &bytes, int ancho)
{
    return CodePage::desdeWindows1252(bytes).trimmed().left(ancho).leftJustified(ancho);
}

bool esCuit(const QByteArray &cuit)
{
    if (cuit.size() != 11)
        return false;
    for (const char c : cuit)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

qint64 Medio(qint64 bajo, qint64 alto)
{
    const qint64 suma = bajo + alto;
    const qint64 medio = suma / 2;
    return suma % 2 == 0 || medio % 2 == 0 ? medio : medio + 1;
}

Provincia::Provincia(QIODevice &archivo)
    : m_archivo(archivo), m_registros((archivo.size() + kLargoRegistro / 2) / kLargoRegistro)
{
}

QByteArray Provincia::registro(qint64 numero)
{
    if (!m_archivo.seek((numero - 1) * kLargoRegistro))
        return {};
    return m_archivo.read(kLargoRegistro);
}

std::optional<Contribuyente> Provincia::Busco(const QString &clave)
{
    const QByteArray buscada = clave.toLatin1();
    qint64 bajo = 1;
    qint64 alto = m_registros;
    while (alto >= bajo) {
        const qint64 medio = Medio(bajo, alto);
        const QByteArray r = registro(medio);
        const QByteArray cuit = r.mid(27, 11);
        if (cuit == buscada)
            return Contribuyente{campo(r.mid(39, 1), 1), campo(r.mid(41, 1), 1),
                                 campo(r.mid(45, 4), 4), campo(r.mid(50, 4), 4)};
        if (buscada < cuit)
            alto = medio - 1;
        else
            bajo = medio + 1;
    }
    return std::nullopt;
}

std::optional<Contribuyente> Ciudad::Busco(const QString &clave) const
{
    const auto c = contribuyentes.constFind(clave);
    return c == contribuyentes.cend() ? std::nullopt : std::optional(*c);
}

Ciudad LeoCiudad(QIODevice &archivo)
{
    Ciudad padron;
    qint64 numero = 0;
    const auto descarto = [&padron, &numero] {
        if (padron.descartadas++ == 0)
            padron.primeraDescartada = numero;
    };
    while (!archivo.atEnd()) {
        ++numero;
        QByteArray linea = archivo.readLine(kLineaMaxima + 2);
        if (linea.size() > kLineaMaxima && !linea.endsWith('\n')) {
            // The rest of an overlong line is not a line of its own.
            while (!archivo.atEnd() && !linea.endsWith('\n'))
                linea = archivo.readLine(kLineaMaxima + 2);
            descarto();
            continue;
        }
        while (linea.endsWith('\n') || linea.endsWith('\r'))
            linea.chop(1);
        if (linea.trimmed().isEmpty())
            continue;
        const QList<QByteArray> campos = linea.split(';');
        const QByteArray cuit = campos.size() >= 4 ? campos[3].trimmed() : QByteArray();
        if (!esCuit(cuit)) {
            descarto();
            continue;
        }
        const auto de = [&campos](int n, int ancho) {
            return campo(n < campos.size() ? campos[n] : QByteArray(), ancho);
        };
        // The first line of a CUIT counts, as a find from the first row would meet it.
        const QString clave = QString::fromLatin1(cuit);
        if (!padron.contribuyentes.contains(clave))
            padron.contribuyentes.insert(clave,
                                         Contribuyente{de(4, 1), de(5, 1), de(7, 4), de(8, 4)});
    }
    return padron;
}

ArchivoCiudad::~ArchivoCiudad()
{
    if (!m_copia.isEmpty())
        QFile::remove(m_copia);
}

bool ArchivoCiudad::Abro(const QString &ruta)
{
    QString copia = ruta;
    if (!RutinasSarvel::CopioPadronLimpio(copia))
        return false;
    m_copia = copia;
    const QFileInfo info(copia);
    if (!RutinasSarvel::EscriboSchemaPadron(info.absolutePath(), info.fileName())) {
        Dialogos::MsgBox(QStringLiteral("No se pudo escribir Schema.ini en ") + info.absolutePath(),
                         Dialogos::Icono::Critico, QStringLiteral("Abrir Archivo de Texto"));
        return false;
    }
    QFile f(copia);
    if (!f.open(QIODevice::ReadOnly)) {
        Dialogos::MsgBox(QStringLiteral("No se pudo abrir el archivo ") + copia,
                         Dialogos::Icono::Critico, QStringLiteral("Abrir Archivo de Texto"));
        return false;
    }
    m_padron = LeoCiudad(f);
    return true;
}

} // namespace PadronIIBB
