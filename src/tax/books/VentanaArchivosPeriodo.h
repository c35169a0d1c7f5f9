#pragma once

#include "ApoyoLibros.h"
#include "RegistroListado.h"
#include "TablaDeCampos.h"
#include "VentanaCorrida.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class ResumenArchivos;

// The month of a window's "TXTMes" and "TXTAnio": a year of 4 characters ("El año ingesado no
// tiene 4 digitos") and a month from 1 to 12 ("El mes ingresado no es válido."), written back
// with two digits. False, the focus on the wrong field, otherwise.
bool LeoMes(QWidget &ventana, Campos::Tabla &campos, int &anio, int &mes);
// The month before this one (December of last year in January) into the same fields.
void PropongoMes(Campos::Tabla &campos);
// Paraguay's windows' first fields: "OPTCondicion" in its frame, then the year and the month of
// the declaration.
std::vector<Campos::Campo> CamposCondicionYMes();
// The month of the declaration, then its year beside it.
std::vector<Campos::Campo> CamposMes();

// Where a window that writes files into a folder ("TXTPath") sends them, read before its run:
// the folder ended by "/" (shown so), and the control listing's output when "CHKListaAsiento"
// is checked.
struct SalidaDeArchivos
{
    QString carpeta;
    bool conListado = false;
    RegistroListado listado;
};
// The folder read, the output options asked when the listing is wanted, and the folder kept in
// the parameter row `parametro`; false when the user gives up the output options.
bool LeoSalidaDeArchivos(QWidget &ventana, Campos::Tabla &campos, const QString &parametro,
                         SalidaDeArchivos &salida);

// A window that writes the files of a period into a folder ("TXTPath") kept in a parameter row,
// with a control listing when "CHKListaAsiento" is checked: the period checked, the output
// options asked, the folder kept, the run with its progress and a cancel the user confirms, then
// the summary of the files written. The period is a month ("TXTMes", "TXTAnio", the month before
// this one proposed) unless the window reads another.
class VentanaArchivosPeriodo : public VentanaCorrida
{
    Q_OBJECT

public:
    ~VentanaArchivosPeriodo() override;

    Campos::Tabla &Campos() const { return *m_campos; }
    void Acepto();

protected:
    struct Corrida
    {
        int anio = 0;
        int mes = 0;
        QDate desde, hasta;
        QString carpeta;                    // ends in "/" or is empty
        RegistroListado *listado = nullptr; // opened, when asked for
        std::function<bool()> cancelo;      // asked before each record
        std::function<void(const QString &)> proceso;
        ApoyoLibros::Avance avance;
    };

    // `campos` lays out the panel; the folder starts at `parametro`'s row, else the company's.
    VentanaArchivosPeriodo(QWidget *padre, const QString &nombre, const QString &titulo,
                           std::vector<Campos::Campo> campos, QString parametro);

    // The run: true when it ended well, its files in `resumen`; false after a message or a cancel.
    virtual bool Genero(const Corrida &corrida, ResumenArchivos &resumen) = 0;
    // The option list "OPTCondicion" of the windows that have one: "Original" chosen, or
    // "Rectificativa"; its code ("1" or "2") goes into the files' headers.
    void PreparoCondicion();
    QString Condicion() const;
    // The windows of both sides' books over a branch: "CHKVentas" and "CHKCompras" ticked, and
    // the branches of "COMSucursal" listed with ";Todas" after them, the first one chosen.
    void PreparoLadosYSucursal();
    // The period typed into `corrida`; false, after a message and with the focus on the wrong
    // field, when it is not one.
    virtual bool LeoPeriodo(Corrida &corrida);

    std::unique_ptr<Campos::Tabla> m_campos;

private:
    QString m_parametro;
    QLabel *m_proceso;
    QProgressBar *m_avance;
};
