#pragma once

#include "ArchivoEmpresas.h"
#include "ArregloLineas.h"
#include "ConfiguracionBaseIni.h"
#include "RutinasGeneralesFormularios.h"

#include <QDialog>

#include <array>

class GrillaArreglo;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// Writes the base ini of any listed company without opening it: the company database's
// connection, dialect and trace switches and the accounting database's connection, once the
// administrator password of that company (or the master password) is given. Stored database
// passwords are never shown: each password box starts empty and writes only what is typed, or
// clears the stored one when that is asked for.
// Laid out by hand, not on the window kit: its pages are a company grid, caption-less frames
// with a box in the buttons' column, and dialects with captions above their fields and a pair
// of option buttons, none of which the kit's rows place.
class FRMConfigurarBaseIni final : public QDialog, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMConfigurarBaseIni(QWidget *padre = nullptr);
    ~FRMConfigurarBaseIni() override;

    // Fills the index's fields (0 the company database, 1 the accounting one) from the chosen
    // company's base ini, and writes them back.
    void LeoBaseIni(int indice);
    ConfiguracionBaseIni::Datos Datos() const;

    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    struct Grupo
    {
        QGroupBox *marco;
        QLineEdit *nombre;
        QPushButton *examinar;
        QLabel *etiquetaUsuario;
        QLineEdit *usuario;
        QLineEdit *dsn;
        QLabel *etiquetaServer;
        QLineEdit *server;
        QLineEdit *proveedor;
        QLineEdit *clave;
        QCheckBox *borroClave;
        QCheckBox *seguridad;
        QLineEdit *systemMdw;
        QPushButton *examinarMdw;
    };
    struct GrupoDialecto
    {
        QGroupBox *marco;
        QRadioButton *si;
        QRadioButton *no;
        QLineEdit *wildcard;
        QLineEdit *fecha;
        QLineEdit *concatenacion;
        QComboBox *formato;
    };

    Grupo armoGrupo(int indice, QWidget *pagina);
    GrupoDialecto armoDialecto(const QString &titulo, int indice, QWidget *pagina);
    void lleno(int fila);
    // Reads the chosen company's base ini once and shows both databases from it.
    void leo();
    void muestro(int indice);
    void alElegirEmpresa();
    void alCambiarMotor();
    void alConectarContabilidad();
    void alTildarSeguridad(int indice);
    void examino(int indice);
    void examinoMdw(int indice);
    void alCambiarTab(int tab);
    void aceptar();
    static void pongoDialecto(GrupoDialecto &g, const ConfiguracionBaseIni::Dialecto &d);
    static ConfiguracionBaseIni::Dialecto dialecto(const GrupoDialecto &g);
    ConfiguracionBaseIni::Conexion conexion(int indice) const;
    ConfiguracionBaseIni::Clave clave(int indice) const;

    QTabWidget *SSTab1;
    GrillaArreglo *Tabla;
    QComboBox *COMBaseDatos;
    std::array<Grupo, 2> m_grupos;
    QLineEdit *TXTVersionBase;
    QCheckBox *CHKUsarDAO;
    GrupoDialecto m_principal;
    QLineEdit *TXTDeleteFrom;
    QCheckBox *CHKTransacciones;
    GrupoDialecto m_grilla;
    QLineEdit *TXTPassword;
    QCheckBox *CHKConectarContabilidad;
    std::array<QCheckBox *, 4> CHKOperacion;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;

    RutinasGenerales::ListaDeEmpresas m_lista;
    ArregloLineas m_filas{0, 2}; // name and folder of each company, in the list's order
    bool m_archivoLeido = false;
    // The accounting box ticked by the user with no company password typed: the accounting
    // connection takes the company's password, which the window never shows.
    bool m_claveComoGestion = false;
    QString m_carpeta; // the folder of the chosen company, resolved
    // The base ini as last read, which a save is composed over.
    ConfiguracionBaseIni::Datos m_leidos;
};
